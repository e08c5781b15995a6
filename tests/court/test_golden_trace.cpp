// Every court scene's behaviour, pinned: a whole seeded run of each, played by the headless driver
// with a scripted player, must give the recorded trace, event for event.
//   "game", "gamex": one single-player game, a drag up to the ball and a lift every three seconds
//     (as the game benchmark's player does), to the results screen.
//   "game2": two fingers, one a half; each serves in turn and the other lets the serve pass, to
//     deuce and an advantage, and player 1 returns the last serve to win the game into continue2.
//   "gametutorial", "gametutorialx": the whole course, both bubbles read with Continue, the four
//     demonstrated shots and the rally against the computer, back to the menu.
// The scripts of the last three were recorded from a finger steering toward the ball; they live
// beside the traces as tests/court/golden/<scene>.script.
//
// When a change alters a scene on purpose, regenerate the golden traces and say why in the commit:
//   SKELVANE_REGENERATE_GOLDEN=1 build/bin/court_tests --gtest_filter='*GoldenTrace*'
// writes tests/court/golden/<scene>.jsonl from the current build; check the diff before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGoldenDir = fs::path(SKELVANE_SOURCE_DIR) / "tests/court/golden";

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
    long lastFrame;        // serving script: a little after the scene has handed over; 0: a recorded script
    const char* endScene;  // where the run must have arrived, or the trace pins nothing worth keeping
    const char* mustHold;  // text some event must hold, or empty
};

class GoldenTrace : public ::testing::TestWithParam<Case> {};

TEST_P(GoldenTrace, WholeSeededRunGivesTheRecordedTrace) {
    const Case c = GetParam();
    const testdir::Private dir("golden-" + std::string(c.scene));
    fs::create_directories(dir.path / "data");
    fs::path script = kGoldenDir / (std::string(c.scene) + ".script");
    if (c.lastFrame > 0) {
        script = dir.path / "script.txt";
        std::ofstream(script) << servingScript(c.lastFrame);
    }
    ASSERT_TRUE(fs::exists(script)) << script;
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + SKELVANE_BIN +
                            "' --headless --seed 11 --clock 1700000000 --scene " + c.scene + " --data-dir '" +
                            (dir.path / "data").string() + "' --trace '" + (dir.path / "trace.jsonl").string() +
                            "' --script '" + script.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::vector<std::string> got = readLines(dir.path / "trace.jsonl");

    const fs::path golden = kGoldenDir / (std::string(c.scene) + ".jsonl");
    if (std::getenv("SKELVANE_REGENERATE_GOLDEN")) {
        std::ofstream out(golden);
        for (const auto& line : got) out << line << "\n";
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::vector<std::string> want = readLines(golden);
    ASSERT_FALSE(want.empty()) << "no golden file " << golden;

    bool arrived = false, held = *c.mustHold == 0;
    for (const auto& line : got) {
        const auto e = nlohmann::json::parse(line);
        if (e.value("ev", "") == "scene" && e.value("name", "") == c.endScene) arrived = true;
        if (line.find(c.mustHold) != std::string::npos) held = true;
    }
    EXPECT_TRUE(arrived) << "never reached " << c.endScene;
    EXPECT_TRUE(held) << "no event holds " << c.mustHold;

    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(got[i], want[i]) << "first difference at event " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(CourtScenes, GoldenTrace,
                         ::testing::Values(Case{"game", 60 * 30, "continue", ""},
                                           Case{"gamex", 60 * 42, "continue", ""},
                                           Case{"game2", 0, "continue2", "\"deuce\":true"},
                                           Case{"gametutorial", 0, "menu", "\"ev\":\"tutorial.end\""},
                                           Case{"gametutorialx", 0, "menu", "\"ev\":\"tutorial.end\""}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
