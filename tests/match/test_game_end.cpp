// The end of a game: GameScore, Round and the match counts across a whole match, the tournament
// record and the arcade ladder at a match end, and records too damaged to advance.
#include <filesystem>

#include "match/match_progress.h"
#include "match/second_half.h"
#include "shell/roster.h"
#include "test_scoring_points.h"

using matchtest::MatchRun;

namespace {

struct BoxFixture {
    std::string dir = matchtest::freshDir("box");
    eng::Store store{dir, nullptr};
    eng::Box& box = store.box("scores");
    eng::Random random;
    ~BoxFixture() {
        store.flush();
        std::filesystem::remove_all(dir);
    }
    std::vector<std::string> stage(int i) {
        return game::split(eng::asText(box.retrieve("Tournament" + std::to_string(i))), ",");
    }
};

const char* kRound16 = "7,12,3,25,9,30,14,2,4,5,6,8,10,11,13,15";

}  // namespace

TEST(Tournament, AWonMatchWritesTheNextStageWithThePlayerFirst) {
    BoxFixture f;
    f.box.store("Tournament", 1.0);
    f.box.store("Tournament1", std::string(kRound16));
    f.box.store("CharacterPlay", 7.0);
    f.box.store("opCharacter", 12.0);
    ASSERT_TRUE(match::AdvanceTournament(f.box, f.random, true));
    EXPECT_EQ(eng::asNumber(f.box.retrieve("CurTournament")), 1);
    EXPECT_EQ(eng::asNumber(f.box.retrieve("Tournament")), 2);
    const auto next = f.stage(2);
    ASSERT_EQ(next.size(), 8u);
    EXPECT_EQ(next[0], "7");
    // Entry k of the next stage is one of pair k.
    const auto first = game::split(kRound16, ",");
    for (size_t k = 1; k < 8; ++k) EXPECT_TRUE(next[k] == first[2 * k] || next[k] == first[2 * k + 1]) << k;
    EXPECT_TRUE(eng::isAbsent(f.box.retrieve("Tournament3")));
}

TEST(Tournament, ALostMatchPlaysOutTheRestOfTheBracket) {
    struct Case {
        int stage;
        const char* list;
    } cases[] = {{1, kRound16}, {2, "7,12,3,25,9,30,14,2"}, {4, "7,12"}};
    for (const auto& c : cases) {
        BoxFixture f;
        f.box.store("Tournament", static_cast<double>(c.stage));
        f.box.store("Tournament" + std::to_string(c.stage), std::string(c.list));
        f.box.store("CharacterPlay", 7.0);
        f.box.store("opCharacter", 12.0);
        ASSERT_TRUE(match::AdvanceTournament(f.box, f.random, false));
        match::PlayOutTournament(f.box, f.random);
        EXPECT_EQ(eng::asNumber(f.box.retrieve("CurTournament")), c.stage);
        EXPECT_EQ(eng::asNumber(f.box.retrieve("Tournament")), 5);
        EXPECT_EQ(f.stage(c.stage + 1)[0], "12");  // the computer goes through
        for (int i = c.stage + 1; i <= 5; ++i) {
            const auto list = f.stage(i);
            ASSERT_EQ(static_cast<int>(list.size()), match::StageSize(i)) << "stage " << i;
            if (i > c.stage + 1) {  // each entry comes from its pair one stage down
                const auto prev = f.stage(i - 1);
                for (size_t k = 0; k < list.size(); ++k)
                    EXPECT_TRUE(list[k] == prev[2 * k] || list[k] == prev[2 * k + 1]);
            }
        }
    }
}

TEST(Tournament, AnAbsentOrDamagedRecordIsLeftAlone) {
    struct Case {
        eng::Value stage;
        eng::Value list;
    } cases[] = {
        {eng::Value{}, eng::Value{std::string(kRound16)}},            // no stage
        {eng::Value{std::string("1")}, eng::Value{std::string(kRound16)}},  // stage as text
        {eng::Value{5.0}, eng::Value{std::string("7")}},             // tournament over
        {eng::Value{1.0}, eng::Value{}},                             // no list
        {eng::Value{1.0}, eng::Value{std::string("7,12,3")}},        // too short
        {eng::Value{2.0}, eng::Value{std::string("7,12,x,25,9,30,14,2")}},  // junk entry
        {eng::Value{2.0}, eng::Value{std::string("7,12,3,25,9,30,14,")}},   // empty entry
    };
    for (const auto& c : cases) {
        BoxFixture f;
        f.box.store("Tournament", c.stage);
        f.box.store("Tournament1", c.list);
        f.box.store("Tournament2", c.list);
        f.box.store("CharacterPlay", 7.0);
        f.box.store("opCharacter", 12.0);
        const auto before = f.box.data();
        EXPECT_FALSE(match::AdvanceTournament(f.box, f.random, false));
        EXPECT_EQ(f.box.data(), before);
    }
}

TEST(Arcade, EveryMatchEndAddsALevelAndADamagedLevelIsSkipped) {
    struct Case {
        eng::Value level;
        bool advanced;
        double after;
    } cases[] = {{eng::Value{1.0}, true, 2},  {eng::Value{6.0}, true, 7},
                 {eng::Value{}, false, 0},    {eng::Value{std::string("3")}, false, 0},
                 {eng::Value{7.0}, false, 7}, {eng::Value{2.5}, false, 2.5}};
    for (const auto& c : cases) {
        BoxFixture f;
        f.box.store("Arcade", c.level);
        EXPECT_EQ(match::AdvanceArcade(f.box), c.advanced);
        EXPECT_EQ(eng::asNumber(f.box.retrieve("Arcade")), c.after);
    }
}

// A whole single match of Roundtime 2 played game after game, the scene built anew each time as
// the results screen would.
TEST(MatchEnd, TwoGamesToOneWritesCountsRoundAndStreaks) {
    MatchRun run(false);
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
        MatchRun run(false, [&](game::Game& g) {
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
    MatchRun run(true, [](game::Game& g) {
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
        MatchRun run(false, [&](game::Game& g) {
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
