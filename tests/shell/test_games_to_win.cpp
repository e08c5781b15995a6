// A damaged `Roundtime` never makes a match endless or decided before it starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store.h"
#include "shell/games_to_win.h"
#include "tests/shell/shell_fixture.h"

TEST(GamesToWin, OnlyOneTwoOrThreeCountAsStored) {
    const std::string dir = shelltest::freshDir("games_to_win");
    eng::Store store{dir, nullptr};
    eng::Box& box = store.box("scores");
    // Just the exact numbers 1, 2 and 3 pass; the rest fall back to 2. The rows 0 and 4 rule out
    // clamping, which would give 1 and 3, and the text "3" is not converted to a number.
    const std::pair<eng::Value, int> cases[] = {
        {eng::Value{1.0}, 1}, {eng::Value{2.0}, 2},  {eng::Value{3.0}, 3},           {eng::Value{}, 2},
        {eng::Value{0.0}, 2}, {eng::Value{4.0}, 2},  {eng::Value{2.5}, 2},           {eng::Value{-1.0}, 2},
        {eng::Value{true}, 2}, {eng::Value{std::string("3")}, 2},
    };
    for (const auto& [stored, games] : cases) {
        box.store("Roundtime", stored);
        EXPECT_EQ(game::GamesToWin(box), games);
    }
    std::filesystem::remove_all(dir);
}
