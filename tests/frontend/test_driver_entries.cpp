// The driver's --scene arcade and --scene tournament enter as the menu's mode buttons do: the
// arcade on a fresh ladder, the tournament as stored.
#include <gtest/gtest.h>

#include "tests/match/driver_run.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Stores `box` as the scores, runs `scene` with the input `script`, and returns the scores as the
// run left them. The names of the scenes come back through `scenes`, so each test can check both
// the route taken and the writes made on the way.
nlohmann::json runAndRead(const std::string& scene, const nlohmann::json& box, const std::string& script,
                          std::vector<std::string>& scenes) {
    const std::filesystem::path dir = shelltest::freshDir("driver_" + scene);
    std::filesystem::create_directories(dir / "data");
    shelltest::writeBox((dir / "data").string(), box);
    std::ofstream(dir / "script.txt") << script;
    const auto run = matchtest::RunScene(dir, scene);
    // Not an ASSERT: gtest's fatal checks need a function that returns void, and this one returns
    // the stored JSON.
    EXPECT_EQ(run.rc, 0);
    scenes = shelltest::sceneNames(run.trace);
    nlohmann::json stored;
    // Must be read before `remove_all` deletes the directory it lies in.
    std::ifstream(dir / "data" / "scores.json") >> stored;
    std::filesystem::remove_all(dir);
    return stored;
}

TEST(DriverEntries, ArcadeStartsAFreshLadder) {
    std::vector<std::string> scenes;
    // Starts on rung 4 with a stored list of opponents, so that a 1 and a different list
    // afterwards can only come from a reset.
    const auto box = runAndRead("arcade", {{"Arcade", 4}, {"ArcadePlayers", "4,9,12,7,16,23"}, {"FirstGame", true}},
                                "2600 tap 160 280\n3500 quit\n", scenes);
    EXPECT_EQ(box["Arcade"], 1);
    EXPECT_NE(box["ArcadePlayers"], "4,9,12,7,16,23");
    EXPECT_EQ(box["FirstGame"], false);
    EXPECT_EQ(scenes, (std::vector<std::string>{"arcade", "game"}));
    EXPECT_EQ(box["GameType"], "Arcade");
}

TEST(DriverEntries, TournamentKeepsTheStoredOne) {
    std::vector<std::string> scenes;
    const auto box = runAndRead("tournament",
                                {{"Tournament", 2},
                                 {"Tournament1", "7,12,3,25,9,30,14,2,18,21,5,11,26,1,16,29"},
                                 {"Tournament2", "7,3,9,14,18,5,26,16"},
                                 {"ControlType", "x"}},
                                "2600 tap 160 390\n3500 quit\n", scenes);
    // Round 2 and its bracket stay as stored.
    EXPECT_EQ(box["Tournament"], 2);
    EXPECT_EQ(box["Tournament2"], "7,3,9,14,18,5,26,16");
    EXPECT_EQ(scenes, (std::vector<std::string>{"tournament", "gamex"}));
    // The first pair of `Tournament2`, "7,3", gives the match: 7 plays against 3.
    EXPECT_EQ(box["CharacterPlay"], 7);
    EXPECT_EQ(box["opCharacter"], 3);
    EXPECT_EQ(box["GameType"], "Tournament");
}

}  // namespace
