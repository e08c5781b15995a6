// The end of a game: GameScore, Round and the match counts across a whole match, and the mode's
// progress at a match end.
#include <filesystem>

#include "match/game_end.h"
#include "shell/roster.h"
#include "tests/match/test_scoring_points.h"

namespace {

const char* kRound16 = "7,12,3,25,9,30,14,2,4,5,6,8,10,11,13,15";

}  // namespace

// A whole single match of Roundtime 2 played game after game, the scene built anew each time as
// the results screen would.
TEST(MatchEnd, TwoGamesToOneWritesCountsRoundAndStreaks) {
    matchtest::MatchRun run(false);
    struct Game {
        const char* points;
        double p1, p2, round, score;
    } games[] = {{"PPPOP", 1, 0, 2, 4}, {"OOOO", 1, 1, 3, 0}, {"PPPOOOPOPP", 2, 1, 3, 6}};
    int n = 0;
    for (const auto& g : games) {
        SCOPED_TRACE(n);
        if (n++ > 0) {
            run.engine.scenes->gotoScene("game", eng::Transition::None);
            run.frames(2);
            ASSERT_NE(match::MatchStateOf(run.engine.scenes->current()), nullptr);
            run.buildMs = run.engine.clock.now();
        }
        EXPECT_EQ(run.s().Server, n % 2 == 1 ? 1 : 2);
        playPoints(run, g.points);
        matchtest::runToContinue(run);
        EXPECT_EQ(run.engine.scenes->currentName(), "continue");
        EXPECT_EQ(run.game.PlayerOne, g.p1);
        EXPECT_EQ(run.game.PlayerTwo, g.p2);
        EXPECT_EQ(run.game.Round, g.round);
        EXPECT_EQ(matchtest::stored(run, "GameScore"), g.score);
    }
    EXPECT_TRUE(run.game.Won);
    EXPECT_EQ(matchtest::stored(run, "MoveUp"), 1);
    EXPECT_EQ(matchtest::stored(run, "MoveDown"), 0);
    // Ten points won: the easing is exactly gone; the modifier went up and down in exact steps.
    EXPECT_EQ(matchtest::stored(run, "GameNo"), 0);
    EXPECT_EQ(matchtest::stored(run, "DifficultyMod"), 0.1);
    EXPECT_TRUE(eng::isAbsent(run.game.scores().retrieve("Tournament")));
    EXPECT_TRUE(eng::isAbsent(run.game.scores().retrieve("Arcade")));
}

TEST(MatchEnd, OneGameMatchesAdvanceTheirModeAtOnce) {
    struct Case {
        const char* type;
        const char* points;
    } cases[] = {{"Tournament", "PPPP"}, {"Tournament", "OOOO"}, {"Arcade", "OOOO"}, {"Arcade", "PPPP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.points);
        matchtest::MatchRun run(false, [&](game::Game& g) {
            auto& box = g.scores();
            box.store("Roundtime", 1.0);
            box.store("GameType", std::string(c.type));
            box.store("Tournament", 1.0);
            box.store("Tournament1", std::string(kRound16));
            box.store("Arcade", 6.0);
            box.store("CharacterPlay", 7.0);
            box.store("opCharacter", 12.0);
        });
        playPoints(run, c.points);
        matchtest::runToContinue(run);
        EXPECT_EQ(run.game.Round, 1);
        const bool won = c.points[0] == 'P';
        if (std::string(c.type) == "Arcade") {
            EXPECT_EQ(matchtest::stored(run, "Arcade"), 7);  // won or lost
            EXPECT_EQ(matchtest::stored(run, "Tournament"), 1);
        } else {
            EXPECT_EQ(matchtest::stored(run, "Tournament"), won ? 2 : 5);
            EXPECT_EQ(matchtest::stored(run, "CurTournament"), 1);
            EXPECT_EQ(game::split(eng::asText(run.game.scores().retrieve("Tournament2")), ",")[0], won ? "7" : "12");
            EXPECT_EQ(matchtest::stored(run, "Arcade"), 6);
        }
    }
}

TEST(MatchEnd, LeaveRunsOnceAndADamagedRecordStillReachesTheResults) {
    matchtest::MatchRun run(true, [](game::Game& g) {
        g.scores().store("Roundtime", 1.0);
        g.scores().store("GameType", std::string("Tournament"));
        g.scores().store("Tournament", std::string("junk"));
    });
    playPoints(run, "OOOO");
    // Called early and twice; the leave that EndGame arms later must not run it again.
    match::LeaveMatchScene(run.s());
    match::LeaveMatchScene(run.s());
    matchtest::runToContinue(run);
    EXPECT_EQ(run.named("match.leave").size(), 1u);
    EXPECT_EQ(run.engine.scenes->currentName(), "continue");
    EXPECT_EQ(matchtest::stored(run, "GameScore"), 0);
    EXPECT_EQ(eng::asText(run.game.scores().retrieve("Tournament")), "junk");
}

TEST(MatchEnd, ADamagedRoundtimePlaysAMatchOfTwoGames) {
    for (const eng::Value& bad : {eng::Value{std::string("3")}, eng::Value{0.0}, eng::Value{7.0}}) {
        matchtest::MatchRun run(false, [&](game::Game& g) {
            g.scores().store("Roundtime", bad);
            g.Round = 2;
            g.PlayerOne = 1;
        });
        playPoints(run, "PPPP");
        matchtest::runToContinue(run);
        EXPECT_EQ(run.game.PlayerOne, 2);
        EXPECT_EQ(run.game.Round, 2);  // the match is over: Round stays
        EXPECT_EQ(matchtest::stored(run, "MoveUp"), 1);
    }
}
