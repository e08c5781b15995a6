// Random input soak: the game binary headless, fed seeded random touches (several ids, phases out
// of order, points off the canvas), keys and alert answers for a few virtual minutes, from the
// splash and from each court scene, under every --service setting. In the sanitizer build any
// report fails the run. Afterwards every box file is whole, and a screen that leaves on a tap did
// leave within seconds of one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kRunMs = 150000;  // two and a half virtual minutes a run
constexpr int kSeedsPerScene = 5;

// Screens whose whole surface is their button. None today: every screen leaves by its buttons, so
// the check below only guards a screen that is added as one.
const std::set<std::string> kTapAnywhere = {};

struct Script {
    std::string text;
    std::vector<double> cleanTaps;  // taps on the canvas made while no finger was down
};

Script randomScript(uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto coord = [&](int size) { return pick(-60, size + 60); };  // off-canvas points too
    const char* phases[] = {"began", "moved", "ended", "cancelled"};
    const char* keys[] = {"back", "menu", "volumeUp", "volumeDown", "search"};
    std::set<int> down;
    Script s;
    std::ostringstream out;
    for (double t = pick(0, 400); t < kRunMs - 2000; t += pick(16, 700)) {
        const int kind = pick(0, 99);
        if (kind < 45) {
            // A drag, as a player plays: down, a few moves, up (sometimes never lifted).
            const int id = pick(1, 4);
            int x = coord(320), y = coord(480);
            out << t << " touch " << id << " began " << x << " " << y << "\n";
            down.insert(id);
            for (int m = pick(1, 12); m > 0; --m) {
                t += 16;
                x += pick(-25, 25);
                y += pick(-25, 25);
                out << t << " touch " << id << " moved " << x << " " << y << "\n";
            }
            if (pick(0, 9) > 0) {
                out << t + 16 << " touch " << id << " " << (pick(0, 4) ? "ended" : "cancelled") << " " << x << " "
                    << y << "\n";
                down.erase(id);
            }
        } else if (kind < 70) {
            const int id = pick(1, 4);
            const char* phase = phases[pick(0, 3)];
            out << t << " touch " << id << " " << phase << " " << coord(320) << " " << coord(480) << "\n";
            if (std::string(phase) == "began") down.insert(id);
            else if (std::string(phase) != "moved") down.erase(id);
        } else if (kind < 85) {
            const int x = coord(320), y = coord(480);
            out << t << " tap " << x << " " << y << "\n";
            if (down.empty() && x >= 0 && x < 320 && y >= 0 && y < 480) s.cleanTaps.push_back(t);
        } else if (kind < 95) {
            out << t << " key " << (pick(0, 1) ? "down" : "up") << " " << keys[pick(0, 4)] << "\n";
        } else {
            out << t << " alert " << pick(1, 3) << "\n";
        }
    }
    out << kRunMs << " quit\n";
    s.text = out.str();
    return s;
}

std::string serviceOptions(uint32_t seed) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> services = {
        {"ads", {"fill", "nofill"}},
        {"video", {"complete", "skip", "fail"}},
        {"services", {"connected", "offline", "fail"}},
        {"share", {"yes", "no"}},
        {"web", {"error", "script:https://example.invalid/a,market://details?id=x"}},
    };
    std::string out;
    for (const auto& [name, values] : services)
        out += std::string(" --service '") + name + "=" + values[seed % values.size()] + "'";
    return out;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Soak : public ::testing::TestWithParam<const char*> {};

TEST_P(Soak, RandomInputBreaksNothing) {
    const std::string scene = GetParam();
    int reachedMenu = 0;  // runs that came to the menu
    for (uint32_t seed = 1; seed <= kSeedsPerScene; ++seed) {
        SCOPED_TRACE(scene + " seed " + std::to_string(seed));
        const fs::path dir =
            fs::temp_directory_path() / ("skelvane-soak-" + scene + "-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const Script script = randomScript(seed * 7919 + std::hash<std::string>{}(scene) % 1000);
        std::ofstream(dir / "script.txt") << script.text;
        const std::string cmd = "cd '" + dir.string() + "' && '" + SKELVANE_BIN +
                                "' --headless --data-dir data --seed " + std::to_string(seed) + " --scene " + scene +
                                serviceOptions(seed) + " --script script.txt --trace t.jsonl 2> err.txt";
        const int st = std::system(cmd.c_str());
        const std::string err = readAll(dir / "err.txt");
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;

        for (const auto& e : fs::directory_iterator(dir / "data")) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << ": a save was left unfinished";
            if (e.path().extension() != ".json") continue;
            const auto j = nlohmann::json::parse(readAll(e.path()), nullptr, false);
            EXPECT_TRUE(j.is_object()) << name << " is not a whole box";
        }

        // Which scene was showing when; a tap on a tap-to-leave screen, made with no finger down
        // and after its cross-fade, leads on within three seconds.
        std::vector<std::pair<double, std::string>> scenes;
        std::ifstream trace(dir / "t.jsonl");
        for (std::string line; std::getline(trace, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j["ev"] == "scene") scenes.emplace_back(j["t"].get<double>(), j["name"].get<std::string>());
        }
        for (const auto& [t, name] : scenes) reachedMenu += name == "menu";
        for (double tap : script.cleanTaps) {
            size_t i = 0;
            while (i + 1 < scenes.size() && scenes[i + 1].first <= tap) ++i;
            if (scenes.empty() || scenes[i].first > tap || !kTapAnywhere.count(scenes[i].second)) continue;
            if (tap - scenes[i].first < 1000) continue;  // still fading in, or a change already asked for
            ASSERT_LT(i + 1, scenes.size()) << "a tap at " << tap << " ms on " << scenes[i].second << " led nowhere";
            EXPECT_LE(scenes[i + 1].first - tap, 3000) << "a tap at " << tap << " ms on " << scenes[i].second;
        }
        if (HasFailure()) {
            std::fprintf(stderr, "soak: the failed run's script, trace and data are kept in %s\n", dir.c_str());
            return;
        }
        fs::remove_all(dir);
    }
    if (scene == "loader") {
        EXPECT_GT(reachedMenu, 0) << "the splash leads to the menu, which takes the random input too";
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachStart, Soak,
                         ::testing::Values("loader", "game", "gamex", "game2", "game2x", "gametutorial",
                                           "gametutorialx"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
