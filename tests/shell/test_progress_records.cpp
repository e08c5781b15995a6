// The arcade ladder and the tournament bracket: built, read back, advanced at a match end, and
// records too damaged to use.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "shell/progress_records.h"
#include "shell/roster.h"
#include "tests/shell/shell_fixture.h"
#include "tests/temp_dir.h"

using shelltest::Running;

namespace {

// Checks the two progress records against the box that holds them: the arcade's level with its six
// opponents, and the tournament's stage with one comma-separated list per stage. Tests of
// advancing, playing out and reading store a record by hand in `BoxFixture`, which has a real
// store but no running game. Tests of new draws start a whole game, because the draw takes one,
// and then read the stored record back to compare it with the returned one. Stages and levels
// count from 1, while positions inside a list count from 0.
struct BoxFixture {
    std::string dir = shelltest::freshDir("box");
    eng::Store store{dir, nullptr};
    // Refers into `store`, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    eng::Box& box = store.box("scores");
    eng::Random random;
    // The destructor's body runs before the members are destroyed, so the store can still be
    // flushed here.
    ~BoxFixture() {
        store.flush();  // the writer thread may still be writing into the dir
        testdir::remove(dir);
    }
    std::vector<std::string> stage(int i) {
        return game::split(eng::asText(box.retrieve("Tournament" + std::to_string(i))), ",");
    }
};

// Sixteen different characters in pairs of neighbours: 7 meets 12, 3 meets 25, and so on. The
// tests store 7 as the player and 12 as the opponent to match the first pair.
const char* kRound16 = "7,12,3,25,9,30,14,2,4,5,6,8,10,11,13,15";

}  // namespace

TEST(Tournament, AWonMatchWritesTheNextStageWithThePlayerFirst) {
    BoxFixture f;
    f.box.store("Tournament", 1.0);
    f.box.store("Tournament1", std::string(kRound16));
    f.box.store("CharacterPlay", 7.0);
    f.box.store("opCharacter", 12.0);
    ASSERT_TRUE(game::AdvanceTournament(f.box, f.random, true));
    // `CurTournament` keeps the stage just played while `Tournament` moves on to the next; a
    // replay needs the former to find its way back.
    EXPECT_EQ(eng::asNumber(f.box.retrieve("CurTournament")), 1);
    EXPECT_EQ(eng::asNumber(f.box.retrieve("Tournament")), 2);
    const auto next = f.stage(2);
    ASSERT_EQ(next.size(), 8u);
    EXPECT_EQ(next[0], "7");
    // Entry k of the next stage is one of pair k.
    const auto first = game::split(kRound16, ",");
    // Starts at 1 because the real match settles entry 0. Entry 1 must be 3 or 25, from places 2
    // and 3, and entry 7 must be 13 or 15, from places 14 and 15.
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
        ASSERT_TRUE(game::AdvanceTournament(f.box, f.random, false));
        // `AdvanceTournament` writes one further stage, and this call fills in those after it.
        // From stage 4 there is nothing left to fill, as stage 5 already holds the single winner.
        game::PlayOutTournament(f.box, f.random);
        EXPECT_EQ(eng::asNumber(f.box.retrieve("CurTournament")), c.stage);
        EXPECT_EQ(eng::asNumber(f.box.retrieve("Tournament")), 5);
        EXPECT_EQ(f.stage(c.stage + 1)[0], "12");  // the computer goes through
        // The lists halve from 16 entries at stage 1 to one at stage 5, so a loss at stage 2 has
        // to leave lists of 4, 2 and 1.
        for (int i = c.stage + 1; i <= 5; ++i) {
            const auto list = f.stage(i);
            ASSERT_EQ(static_cast<int>(list.size()), game::StageSize(i)) << "stage " << i;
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
        // A stage given as text is not converted to a number: "1" counts as damage, just like no
        // stage at all.
        eng::Value stage;
        // The last list ends in a comma, so it still splits into eight pieces. Its length is right
        // for stage 2, and only the empty last piece makes it unusable.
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
        // The same list goes under stages 1 and 2, so it is the one found whichever of these two
        // the case names.
        f.box.store("Tournament1", c.list);
        f.box.store("Tournament2", c.list);
        f.box.store("CharacterPlay", 7.0);
        f.box.store("opCharacter", 12.0);
        // Plain `auto` makes a copy, so the comparison below is with the box as it was before the
        // call. A reference would compare the box with itself.
        const auto before = f.box.data();
        EXPECT_FALSE(game::AdvanceTournament(f.box, f.random, false));
        EXPECT_EQ(f.box.data(), before);
    }
}

TEST(Arcade, EveryMatchEndAddsALevelAndADamagedLevelIsSkipped) {
    // A ladder has six matches, so ending the sixth moves the level from 6 to 7. Level 7 marks a
    // finished ladder and is not raised further.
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
        EXPECT_EQ(game::AdvanceArcade(f.box), c.advanced);
        // `asNumber` gives 0 for an absent level and for the text "3", so an expected 0 means no
        // number is stored, not that a zero was written.
        EXPECT_EQ(eng::asNumber(f.box.retrieve("Arcade")), c.after);
    }
}

TEST(Arcade, ANewLadderHasFiveDistinctOrdinaryOpponentsThenTheLowestLockedBoss) {
    struct Case {
        double character;     // the stored `Character`
        std::set<int> unlocked;  // of 21..30
        // With 21 and 22 unlocked, the lowest locked boss is 23. Once all ten are unlocked none
        // qualifies, so the last case accepts any of them.
        int boss;             // 0: any of 21..30
    } cases[] = {{3, {}, 21}, {20, {21, 22}, 23}, {25, {21, 22, 23, 24, 25, 26, 27, 28, 29}, 30},
                 {22, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 0}};
    for (const auto& c : cases) {
        // The draw is random, so each case runs with twenty fixed seeds, and the trace names the
        // seed of a failing run.
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "character " << c.character << " seed " << seed);
            Running r(shelltest::freshDir("ladder"), {}, seed);
            r.start();
            auto& box = r.game->scores();
            box.store("Character", c.character);
            for (int n : c.unlocked) box.store("Character" + std::to_string(n), true);
            const game::ArcadeLadder built = game::BuildArcadeLadder(*r.game);
            const int player = static_cast<int>(c.character);
            EXPECT_EQ(eng::asNumber(box.retrieve("CharacterPlay")), player);
            // Takes the first five places only, leaving out the boss in the sixth. A set drops
            // duplicates, so a size of 5 means five different opponents.
            std::set<int> opponents(built.players.begin(), built.players.begin() + 5);
            EXPECT_EQ(opponents.size(), 5u);
            for (int n : opponents) {
                EXPECT_TRUE(n >= 1 && n <= 20) << n;
                // This matters for players 3 and 20, who belong to the range drawn from; 25 and 22
                // lie outside it.
                EXPECT_NE(n, player);
            }
            if (c.boss) EXPECT_EQ(built.players[5], c.boss);
            else EXPECT_TRUE(built.players[5] >= 21 && built.players[5] <= 30);
            // What was stored reads back as what was built.
            const auto read = game::ReadArcadeLadder(box);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->level, 1);
            EXPECT_EQ(read->players, built.players);
        }
    }
}

TEST(Arcade, AMalformedLadderReadsAsAbsent) {
    struct Case {
        // The unreadable cases each have a single defect: first a bad level with a good list, then
        // level 1 with a bad list. Levels 1 to 7 are accepted, 7 being the finished ladder, and
        // the list needs exactly six numbers from 1 to 30.
        eng::Value level, players;
        bool readable;
    } cases[] = {
        {eng::Value{3.0}, eng::Value{std::string("4,9,13,2,17,21")}, true},
        {eng::Value{7.0}, eng::Value{std::string("4,9,13,2,17,21")}, true},
        {eng::Value{}, eng::Value{std::string("4,9,13,2,17,21")}, false},
        {eng::Value{0.0}, eng::Value{std::string("4,9,13,2,17,21")}, false},
        {eng::Value{8.0}, eng::Value{std::string("4,9,13,2,17,21")}, false},
        {eng::Value{2.5}, eng::Value{std::string("4,9,13,2,17,21")}, false},
        {eng::Value{1.0}, eng::Value{}, false},
        {eng::Value{1.0}, eng::Value{std::string("4,9,13,2,17")}, false},
        {eng::Value{1.0}, eng::Value{std::string("4,9,13,2,17,21,22")}, false},
        {eng::Value{1.0}, eng::Value{std::string("4,9,13,2,17,31")}, false},
        {eng::Value{1.0}, eng::Value{std::string("4,0,13,2,17,21")}, false},
        {eng::Value{1.0}, eng::Value{std::string("4,9,,2,17,21")}, false},
        {eng::Value{1.0}, eng::Value{6.0}, false},
    };
    for (const auto& c : cases) {
        BoxFixture f;
        f.box.store("Arcade", c.level);
        f.box.store("ArcadePlayers", c.players);
        EXPECT_EQ(game::ReadArcadeLadder(f.box).has_value(), c.readable)
            << eng::asText(c.players) << " at " << eng::asNumber(c.level);
    }
}

TEST(Tournament, ANewDrawHasThePlayerFirstAndFifteenOthersFromAllThirty) {
    // Collected over all seeds, because one draw holds only 16 of the 30 characters and may well
    // miss number 30.
    std::set<int> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        Running r(shelltest::freshDir("draw"), {}, seed);
        r.start();
        auto& box = r.game->scores();
        box.store("Character", 5.0);
        const game::TournamentBracket drawn = game::DrawTournament(*r.game);
        ASSERT_EQ(drawn.stages.size(), 1u);
        const auto& entrants = drawn.stages[0];
        ASSERT_EQ(entrants.size(), 16u);
        EXPECT_EQ(entrants[0], 5);
        // The set has 16 members only if no character was drawn twice, the player included.
        EXPECT_EQ(std::set<int>(entrants.begin(), entrants.end()).size(), 16u);
        seen.insert(entrants.begin(), entrants.end());
        const auto read = game::ReadTournament(box);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->stage, 1);
        EXPECT_EQ(read->stages, drawn.stages);
        EXPECT_EQ(eng::asNumber(box.retrieve("CharacterPlay")), 5);
    }
    EXPECT_TRUE(seen.count(30));  // locked characters take part too
}

TEST(Tournament, AMalformedBracketReadsAsAbsent) {
    // These are the first eight entries of the round of 16 and not one from each pair: 12 could
    // not have won the second pair, 3 against 25. The case that uses both lists is still readable,
    // so the reader does not check that a stage follows from the one before.
    const char* s2 = "7,12,3,25,9,30,14,2";
    struct Case {
        eng::Value stage;
        eng::Value first, second;
        // A bracket is readable only if every list from stage 1 to the current stage is present
        // and has its proper size. A good list for the current stage does not make up for a short
        // one before it.
        bool readable;
    } cases[] = {
        {eng::Value{1.0}, eng::Value{std::string(kRound16)}, eng::Value{}, true},
        {eng::Value{2.0}, eng::Value{std::string(kRound16)}, eng::Value{std::string(s2)}, true},
        {eng::Value{}, eng::Value{std::string(kRound16)}, eng::Value{}, false},
        {eng::Value{6.0}, eng::Value{std::string(kRound16)}, eng::Value{}, false},
        {eng::Value{2.0}, eng::Value{std::string(kRound16)}, eng::Value{}, false},           // stage 2 missing
        {eng::Value{2.0}, eng::Value{std::string(s2)}, eng::Value{std::string(s2)}, false},  // 8 in stage 1
        {eng::Value{1.0}, eng::Value{std::string("7,12,3,25,9,30,14,2,4,5,6,8,10,11,13,31")}, eng::Value{}, false},
        {eng::Value{5.0}, eng::Value{std::string(kRound16)}, eng::Value{std::string(s2)}, false},  // 3 to 5 missing
    };
    for (const auto& c : cases) {
        BoxFixture f;
        f.box.store("Tournament", c.stage);
        f.box.store("Tournament1", c.first);
        f.box.store("Tournament2", c.second);
        EXPECT_EQ(game::ReadTournament(f.box).has_value(), c.readable) << eng::asNumber(c.stage);
    }
}
