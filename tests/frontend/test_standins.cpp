// The menu and results stand-ins: a match can be started from the menu and played game after game.
#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::Running;

TEST(MenuStandIn, TapStartsASingleMatchInTheStoredControlType) {
    // Anything but "x" is the release swing: a stored "gameabc" or "2" must not name another scene.
    for (const std::string control : {"", "x", "gameabc", "2", "X"}) {
        Running r(shelltest::freshDir("menu_standin"));
        shelltest::writeBox(r.dir, {{"ControlType", control}});
        r.start("menu");
        r.runMs(100);
        r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, 300);
        r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, 300);
        r.runMs(600);
        EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"menu", control == "x" ? "gamex" : "game"}));
        auto& box = r.game->scores();
        EXPECT_EQ(eng::asText(box.retrieve("GameType")), "Single");
        EXPECT_EQ(box.retrieve("FirstGame"), eng::Value(false));
        EXPECT_EQ(r.game->Round, 1 + 0.0);
        EXPECT_FALSE(r.of("fade").empty());  // the menu music fades out on the way
    }
}

TEST(ResultsStandIn, LeadsToTheNextGameUntilTheMatchIsOver) {
    struct Case {
        double playerOne, playerTwo, roundtime;
        std::string next;
    } cases[] = {{1, 0, 2, "game"}, {0, 1, 2, "game"}, {2, 1, 2, "menu"}, {0, 1, 1, "menu"}, {1, 1, 3, "game"}};
    for (const auto& c : cases) {
        Running r(shelltest::freshDir("results_standin"));
        shelltest::writeBox(r.dir, {{"Difficulty", 2}, {"Roundtime", c.roundtime}});
        r.game->PlayerOne = c.playerOne;
        r.game->PlayerTwo = c.playerTwo;
        r.game->Round = c.playerOne + c.playerTwo + 1;
        r.start("continue");
        r.runMs(100);
        for (int i = 0; i < 2; ++i) {  // a double tap must not ask for a second change
            r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, 300);
            r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, 300);
        }
        r.runMs(600);
        EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"continue", c.next}))
            << c.playerOne << "-" << c.playerTwo << " of " << c.roundtime;
    }
}

}  // namespace
