// The single-player match's behaviour, pinned: a whole seeded game of "game" and of "gamex" played
// by the headless driver with a scripted player (a drag up to the ball and a lift every three
// seconds, as the game benchmark's player does) must give the recorded trace, event for event.
//
// When a change alters the match on purpose, regenerate the golden files and say why in the commit:
//   SKELVANE_REGENERATE_GOLDEN=1 build/bin/match_tests --gtest_filter='*GoldenTrace*'
// writes tests/match/golden/<scene>.jsonl from the current build; check the diff before committing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Frame f of the run starts at f × 1000/60 ms; a script time names the first frame at or after it.
long frameMs(long f) { return (f * 1000 + 59) / 60; }

// From frame 300 on, every 180 frames: touch down at (160, 400), drag one point up per frame for
// 30 frames, lift at frame 48 of the cycle. The run quits once the first game is over.
std::string servingScript(long lastFrame) {
    std::ostringstream s;
    for (long f = 300; f <= lastFrame; ++f) {
        const long phase = (f - 300) % 180;
        if (phase == 0) s << frameMs(f) << " touch 1 began 160 400\n";
        else if (phase <= 30) s << frameMs(f) << " touch 1 moved 160 " << 400 - phase << "\n";
        else if (phase == 48) s << frameMs(f) << " touch 1 ended 160 370\n";
    }
    s << frameMs(lastFrame) << " quit\n";
    return s.str();
}

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

struct Case {
    const char* scene;
    long lastFrame;  // a little after the scene has handed over to the results screen
};

class GoldenTrace : public ::testing::TestWithParam<Case> {};

TEST_P(GoldenTrace, WholeSeededGameGivesTheRecordedTrace) {
    const Case c = GetParam();
    const fs::path dir = fs::temp_directory_path() /
                         ("skelvane-golden-" + std::string(c.scene) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "script.txt") << servingScript(c.lastFrame);
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + SKELVANE_BIN +
                            "' --headless --seed 11 --clock 1700000000 --scene " + c.scene + " --data-dir '" +
                            (dir / "data").string() + "' --trace '" + (dir / "trace.jsonl").string() +
                            "' --script '" + (dir / "script.txt").string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::vector<std::string> got = readLines(dir / "trace.jsonl");
    fs::remove_all(dir);

    const fs::path golden = fs::path(SKELVANE_SOURCE_DIR) / "tests/match/golden" / (std::string(c.scene) + ".jsonl");
    if (std::getenv("SKELVANE_REGENERATE_GOLDEN")) {
        std::ofstream out(golden);
        for (const auto& line : got) out << line << "\n";
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::vector<std::string> want = readLines(golden);
    ASSERT_FALSE(want.empty()) << "no golden file " << golden;

    // The run must reach the results screen, or the trace pins nothing worth keeping.
    bool reachedResults = false;
    for (const auto& line : got)
        if (nlohmann::json::parse(line).value("name", "") == "continue") reachedResults = true;
    EXPECT_TRUE(reachedResults);

    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(got[i], want[i]) << "first difference at event " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(BothControlTypes, GoldenTrace,
                         ::testing::Values(Case{"game", 60 * 30}, Case{"gamex", 60 * 42}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
