// The whole game binary, headless and scripted: a match entered with --scene runs its intro and a
// swing sends the ball up the court at the rally speed, in both control types.
#include <gtest/gtest.h>

#include "tests/match/driver_run.h"
#include "tests/shell/shell_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::optional<nlohmann::json> findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return node;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (auto f = findNamed(c, name)) return f;
    return std::nullopt;
}

struct DriverRun {
    fs::path dir;
    std::vector<nlohmann::json> trace;
    int rc = -1;

    DriverRun(const std::string& scene, const std::function<std::string(const fs::path&)>& script) {
        dir = fs::temp_directory_path() / ("skelvane-match-driver-" + scene + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt") << script(dir);
        auto result = matchtest::RunScene(dir, scene);
        rc = result.rc;
        trace = std::move(result.trace);
    }
    ~DriverRun() { testdir::remove(dir); }

    nlohmann::json dump(const std::string& file) const {
        std::ifstream in(dir / file);
        return nlohmann::json::parse(in);
    }
    std::vector<nlohmann::json> sounds(int ch) const { return shelltest::soundsOn(trace, ch); }
};

// A slow drag up toward the ball resting at (160, 300), a still pause, and a lift.
std::string swingScript(const fs::path& dir) {
    std::ostringstream s;
    s << "5000 touch 1 began 160 400\n";
    for (int i = 1; i <= 30; ++i) s << 5000 + i * 17 << " touch 1 moved 160 " << 400 - i << "\n";
    s << "5800 touch 1 ended 160 370\n";
    for (auto [ms, name] : {std::pair{5500, "xa.json"}, {5600, "xb.json"}, {6000, "a.json"}, {6100, "b.json"}})
        s << ms << " dump " << (dir / name).string() << "\n";
    s << "6200 quit\n";
    return s.str();
}

}  // namespace

class DriverTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DriverTest, IntroThenASwingLaunchesTheBallUpTheCourt) {
    const std::string scene = GetParam();
    DriverRun run(scene, swingScript);
    ASSERT_EQ(run.rc, 0);

    double built = -1;
    for (const auto& e : run.trace)
        if (e.value("ev", "") == "scene" && e.value("name", "") == scene) built = e["t"];
    ASSERT_GE(built, 0);
    auto whistles = run.sounds(2);
    ASSERT_GE(whistles.size(), 2u);
    EXPECT_NEAR(whistles[0]["t"].get<double>() - built, 0, 1);
    EXPECT_NEAR(whistles[1]["t"].get<double>() - built, 3500, 17);
    auto calls = run.sounds(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0]["t"].get<double>() - built, 1500, 17);

    // The player's connecting hit: a voice on 6 and a ball sound on 7 together, after play began
    // (at the lift for the release swing).
    auto hits = run.sounds(7);
    ASSERT_GE(hits.size(), 1u);
    EXPECT_GT(hits[0]["t"].get<double>(), built + 4500);
    if (scene == "game") {
        EXPECT_NEAR(hits[0]["t"].get<double>(), 5800, 17);
    }
    ASSERT_GE(run.sounds(6).size(), 1u);
    EXPECT_EQ(run.sounds(6)[0]["t"], hits[0]["t"]);

    // Straight up at 500 points a second: 100 ms apart the ball is 50 points further up.
    const bool contact = scene == "gamex";
    // The contact hit connects during the drag, the release swing at the lift.
    auto a = findNamed(run.dump(contact ? "xa.json" : "a.json"), "ball");
    auto b = findNamed(run.dump(contact ? "xb.json" : "b.json"), "ball");
    ASSERT_TRUE(a && b);
    EXPECT_NEAR((*b)["y"].get<double>() - (*a)["y"].get<double>(), -50, 1.5);
    EXPECT_NEAR((*b)["x"].get<double>(), 160, 0.5);
    // The player stayed below the net band.
    auto player = findNamed(run.dump(contact ? "xb.json" : "b.json"), "playercontroller");
    ASSERT_TRUE(player);
    EXPECT_GT((*player)["y"].get<double>(), 340);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, DriverTest, ::testing::Values("game", "gamex"));
