// The game binary entered with --scene game2x, as the menu's two-player button enters it: the
// start screen, both players steering at once, and what the store holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/match/driver_run.h"

namespace fs = std::filesystem;

TEST(VersusDriver, TheSceneEntryStartsATwoPlayerMatchAndBothPlayersPlay) {
    const fs::path dir = fs::temp_directory_path() / ("skelvane-versus-driver-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ostringstream script;
    script << "600 snapshot " << (dir / "start.png").string() << "\n";
    script << "1000 tap 160 240\n";
    // Both players run toward the net at once, each from his own half.
    script << "6000 touch 1 began 160 420\n6000 touch 2 began 160 60\n";
    for (int i = 1; i <= 20; ++i)
        script << 6000 + 17 * i << " touch 1 moved " << 160 - 2 * i << " " << 420 - 2 * i << "\n"
               << 6000 + 17 * i << " touch 2 moved " << 160 + 2 * i << " " << 60 + 2 * i << "\n";
    script << "6600 snapshot " << (dir / "rally.png").string() << "\n";
    script << "6700 touch 1 ended 120 380\n6700 touch 2 ended 200 100\n7000 quit\n";
    std::ofstream(dir / "script.txt") << script.str();

    const auto run = matchtest::RunScene(dir, "game2x");
    ASSERT_EQ(run.rc, 0);
    bool entered = false, played = false;
    nlohmann::json box;
    for (const auto& e : run.trace) {
        const std::string ev = e.value("ev", "");
        if (ev == "scene" && e.value("name", "") == "game2x") entered = true;
        if (ev == "versus.build") {
            EXPECT_EQ(e["control"], "x");
            EXPECT_EQ(e["round"], 1);
            EXPECT_EQ(e["server"], 1);
        }
        if (ev == "versus.play") played = true;
        if (ev == "save") box = e["data"];
    }
    EXPECT_TRUE(entered);
    EXPECT_TRUE(played);
    EXPECT_EQ(box.value("FirstGame", true), false);
    EXPECT_EQ(box.value("Court", 0), 1);
    EXPECT_NE(box.value("CharacterPlay", 0), box.value("opCharacter", 0));
    EXPECT_TRUE(fs::exists(dir / "start.png"));
    EXPECT_TRUE(fs::exists(dir / "rally.png"));
    fs::remove_all(dir);
}
