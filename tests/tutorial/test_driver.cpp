// The driver's --scene gametutorial: the course starts as the menu's Play starts it for a new
// player, with its music, and the back key leaves nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/match/driver_run.h"

namespace {

TEST(CourseDriver, EnteredAsThePlayButtonEntersIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("skelvane-tutorial-driver-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << "800 key down back\n900 key up back\n1000 tap 160 210\n"
                                         "2000 tap 160 210\n3000 quit\n";
    const auto r = matchtest::RunScene(dir, "gametutorial");
    ASSERT_EQ(r.rc, 0);
    nlohmann::json saved;
    std::vector<int> steps;
    bool backConsumed = false, music = false;
    for (const auto& e : r.trace) {
        const std::string ev = e.value("ev", "");
        if (ev == "save" && e.value("box", "") == "scores") saved = e["data"];
        if (ev == "tutorial.step") steps.push_back(e["step"].get<int>());
        if (ev == "key" && e.value("name", "") == "back") backConsumed = e.value("consumed", false);
        if (ev == "sound" && e.value("ch", 0) == 1) {
            music = e.value("file", "").find("practicemusic") != std::string::npos && e.value("loops", 0) == -1;
            EXPECT_NEAR(e["t"].get<double>(), 1500, 20);
        }
    }
    EXPECT_EQ(saved["CharacterPlay"], 1);  // the stored Character, 1 for a new player
    EXPECT_NE(saved["opCharacter"], saved["CharacterPlay"]);
    EXPECT_EQ(saved["Court"], 1);
    EXPECT_EQ(saved["FirstTime"], true);
    EXPECT_EQ(steps, (std::vector<int>{2, 3}));
    EXPECT_TRUE(backConsumed);
    EXPECT_TRUE(music);
    std::filesystem::remove_all(dir);
}

}  // namespace
