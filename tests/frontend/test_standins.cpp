// The results stand-in: a match can be played game after game.
#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::Running;

// Roundtime is the number of games that wins the match, not the number played. 2-1 of 2 is over,
// and so is 0-1 of 1, while 1-1 of 3 goes on. Either side reaching it ends the match.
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
        // The number of the game to come: at 2-1 three games are played, so Round is 4.
        r.game->Round = c.playerOne + c.playerTwo + 1;
        r.start("continue");
        r.runMs(100);
        for (int i = 0; i < 2; ++i) {  // a double tap must not ask for a second change
            r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, 300);
            r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, 300);
        }
        r.runMs(600);
        // The list is compared whole, so a second change of scene would fail as well as a wrong
        // one.
        EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"continue", c.next}))
            << c.playerOne << "-" << c.playerTwo << " of " << c.roundtime;
    }
}

}  // namespace
