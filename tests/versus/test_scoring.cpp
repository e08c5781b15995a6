// The tennis count of a two-player game as the umpire calls it on channel 3, point by point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/versus/versus_fixture.h"

namespace {

// One scripted game: the match standing it starts from, the points played and the calls expected
// after the last of them. The parameterised test hands the standing to the scene, feeds the points
// to playPoints and compares what channel 3 played.
struct ScoreCase {
    const char* name;
    // Roundtime acts as the number of games that take the match: with 2 and playerOne at 1, player
    // 1's 40-love is already match point, and with 1 the first game decides it.
    double roundtime, playerOne, playerTwo;  // the match before this game
    std::vector<int> points;                 // who wins each point
    std::vector<std::string> lastCalls;      // the umpire after the last point
};

// Plays the points through the ball reaching the zones; returns the calls after the last one.
std::vector<std::string> playPoints(versustest::VersusRun& run, const std::vector<int>& points,
                                    bool onlyLast = true) {
    for (size_t i = 0; i < points.size(); ++i) {
        // Forgetting earlier events before each point leaves just the last point's calls; without
        // it the list runs from the scene's build on.
        if (onlyLast) run.clearEvents();
        // Beyond the top edge the point is player 1's, beyond the bottom edge player 2's.
        run.placeBall(160, points[i] == 1 ? -115 : 595);
        run.frame();
        // Play is off after a point until the serve is ready, so the next ball has to wait; the
        // last point needs time only for its calls.
        run.runFor(i + 1 < points.size() ? 2000 : 1500);
    }
    return run.files(3);
}

}  // namespace

class Umpire : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Umpire, CallsTheScoreAfterEachPoint) {
    const ScoreCase& c = GetParam();
    versustest::VersusRun run(false, [&c](game::Game& g) {
        g.scores().store("Roundtime", c.roundtime);
        g.PlayerOne = c.playerOne;
        g.PlayerTwo = c.playerTwo;
    });
    run.startAndPlay();
    EXPECT_EQ(playPoints(run, c.points), c.lastCalls);
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. GameFourToTwo runs 15-0, 30-0, 30-15, 30-all, 40-30, game.
INSTANTIATE_TEST_SUITE_P(
    Versus, Umpire,
    ::testing::Values(
        ScoreCase{"Love15", 2, 0, 0, {2}, {"audio/score0.mp3", "audio/score1.mp3"}},
        ScoreCase{"FifteenAll", 2, 0, 0, {1, 2}, {"audio/score1.mp3", "audio/score4.mp3"}},
        ScoreCase{"MatchPointAt40Love", 2, 1, 0, {1, 1, 1}, {"audio/matchp1.mp3"}},
        ScoreCase{"StillMatchPointAt40_15", 2, 1, 0, {1, 1, 1, 2}, {"audio/matchp1.mp3"}},
        ScoreCase{"EveryFortyIsMatchPointInAOneGameMatch", 1, 0, 0, {2, 2, 2}, {"audio/matchp2.mp3"}},
        ScoreCase{"Deuce", 2, 0, 0, {1, 1, 1, 2, 2, 2}, {"audio/duce.mp3"}},
        ScoreCase{"AdvantagePlayer1", 2, 0, 0, {1, 1, 1, 2, 2, 2, 1}, {"audio/advantage1.mp3"}},
        ScoreCase{"AdvantageIsMatchPoint", 2, 0, 1, {1, 1, 1, 2, 2, 2, 2}, {"audio/matchp2.mp3"}},
        ScoreCase{"DeuceAgain", 2, 0, 1, {1, 1, 1, 2, 2, 2, 2, 1}, {"audio/duce.mp3"}},
        ScoreCase{"GameFourToTwo", 2, 0, 0, {1, 1, 2, 2, 1, 1}, {"audio/gamep1.mp3"}},
        ScoreCase{"GameFromAdvantage", 3, 0, 0, {2, 2, 2, 1, 1, 1, 2, 2}, {"audio/gamep2.mp3"}},
        ScoreCase{"Match", 2, 1, 0, {1, 1, 1, 1}, {"audio/match1.mp3"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(VersusScoring, AOneGameMatchToLoveIsCalledInOrder) {
    versustest::VersusRun run(true, [](game::Game& g) { g.scores().store("Roundtime", 1.0); });
    run.startAndPlay();
    // Every call of the game from the build on, the game's number first, player 1's score first.
    EXPECT_EQ(playPoints(run, {2, 2, 2, 2}, false),
              (std::vector<std::string>{"audio/game1.mp3", "audio/score0.mp3", "audio/score1.mp3", "audio/score0.mp3",
                                        "audio/score2.mp3", "audio/matchp2.mp3", "audio/match2.mp3"}));
    EXPECT_EQ(run.game.PlayerTwo, 1);
    EXPECT_TRUE(run.s().GameDecided);
}

TEST(VersusScoring, TheSideScoreboardShowsEitherPlayersAdvantageAlike) {
    struct Case {
        int leader;
        std::vector<int> points;
    } cases[] = {{1, {1, 1, 1, 2, 2, 2, 1}}, {2, {1, 1, 1, 2, 2, 2, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leader);
        versustest::VersusRun run(false);
        run.startAndPlay();
        playPoints(run, c.points);
        auto& s = run.s();
        // Each side's glyphs in reading order: player 1's [2] then [1], player 2's [1] then [2].
        const std::string one = s.PlayerPointDigits[2]->sequence() + " " + s.PlayerPointDigits[1]->sequence();
        const std::string two = s.OppPointDigits[1]->sequence() + " " + s.OppPointDigits[2]->sequence();
        // At four points to three the leader's glyphs read "a" and "nil" while the other side
        // stays on "4 0", whichever player leads.
        EXPECT_EQ(c.leader == 1 ? one : two, "a nil");
        EXPECT_EQ(c.leader == 1 ? two : one, "4 0");
        EXPECT_FALSE(s.MatchPointImages[c.leader]->isVisible);
        EXPECT_TRUE(s.AdvantageImages[c.leader]->isVisible);
    }
}

TEST(VersusScoring, AGameLeavesTheSinglePlayersWonAlone) {
    // Won starts as the opposite of what this game's result would write: false before player 1
    // wins, true before player 2 does. Either write would therefore show.
    for (bool wonBefore : {false, true}) {
        versustest::VersusRun run(true, [wonBefore](game::Game& g) { g.Won = wonBefore; });
        run.startAndPlay();
        playPoints(run, wonBefore ? std::vector<int>{2, 2, 2, 2} : std::vector<int>{1, 1, 1, 1});
        // Without a decided game the check on Won would pass for nothing.
        EXPECT_TRUE(run.s().GameDecided);
        EXPECT_EQ(run.game.Won, wonBefore);
    }
}
