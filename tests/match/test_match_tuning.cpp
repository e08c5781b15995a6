// The single-player match's tuning table: each control type's column, read at each difficulty.
#include <gtest/gtest.h>

#include <string>

#include "match/match_tuning.h"

// Each row picks a control type's column, resolves it at one difficulty and compares the resulting
// side tuning exactly, so a change to a tuned number must be made here too.
TEST(MatchTuning, ThePlayersColumnsByControlTypeAndDifficulty) {
    struct Case {
        bool releaseSwing;
        // Under ReleaseSwing, reachBehind shrinks by 10 per difficulty step (70, 60, 50), while
        // both ContactHit rows expect a constant -1. The whoosh threshold does not rise steadily:
        // it is 890, 850, 890 for difficulties 1 to 3, so no row can be inferred from its
        // neighbours.
        double difficulty, reach, damping, whoosh, serve, reachBehind, rallyStep;
        bool hops;
    } cases[] = {
        {true, 1, 90, 20, 890, 120, 70, 5, true},   {true, 2, 90, 20, 850, 120, 60, 10, true},
        {true, 3, 90, 20, 890, 120, 50, 15, true},  {false, 2, 73, 15, 850, 100, -1, 10, false},
        {false, 3, 68, 15, 890, 100, -1, 15, false},
    };
    for (const auto& c : cases) {
        const auto& col = match::MatchTuningFor(c.releaseSwing ? court::ControlType::ReleaseSwing
                                                               : court::ControlType::ContactHit);
        const court::SideTuning t = match::MatchPlayerTuning(col, c.difficulty);
        // The flag prints as 1 or 0 and the difficulty with six decimals, so a failure in the
        // second row is labelled "1 2.000000".
        SCOPED_TRACE(std::to_string(c.releaseSwing) + " " + std::to_string(c.difficulty));
        EXPECT_EQ(t.reachRadius, c.reach);
        EXPECT_EQ(t.controllerDamping, c.damping);
        EXPECT_EQ(t.whooshAbove, c.whoosh);
        EXPECT_EQ(t.serveDistance, c.serve);
        EXPECT_EQ(t.reachBehind, c.reachBehind);
        EXPECT_EQ(t.rallyStep, c.rallyStep);
        EXPECT_EQ(t.hops, c.hops);
        // From here on, all the expected values but one depend on the control type alone, so they
        // come from the flag and must hold at every difficulty listed.
        EXPECT_EQ(t.lateHitWindow, c.releaseSwing ? 150 : 0);
        EXPECT_EQ(t.whiffChannel, c.releaseSwing ? 6 : 0);
        EXPECT_EQ(t.slashTime, c.releaseSwing ? 200 : 170);
        EXPECT_EQ(t.hitAnimTime, c.releaseSwing ? 180 : 130);
        EXPECT_EQ(t.popLo, c.releaseSwing ? 60 : 55);
    }
}

// The computer's rows move with the difficulty too; its return whooshes where the player's shot does.
TEST(MatchTuning, TheComputersRowsByControlTypeAndDifficulty) {
    // The radius moves in opposite directions: it drops from 28 to 26 at difficulty 3 under
    // ReleaseSwing, but grows 20, 25, 30 under ContactHit.
    struct Case {
        court::ControlType control;
        double difficulty, radius, whoosh;
        int popLo;
        bool hops;
    } cases[] = {
        {court::ControlType::ReleaseSwing, 1, 28, 890, 60, true},
        {court::ControlType::ReleaseSwing, 2, 28, 850, 60, true},
        {court::ControlType::ReleaseSwing, 3, 26, 890, 60, true},
        {court::ControlType::ContactHit, 1, 20, 890, 55, false},
        {court::ControlType::ContactHit, 2, 25, 850, 55, false},
        {court::ControlType::ContactHit, 3, 30, 890, 55, false},
    };
    for (const auto& c : cases) {
        const bool rs = c.control == court::ControlType::ReleaseSwing;
        SCOPED_TRACE(std::to_string(rs) + " " + std::to_string(c.difficulty));
        const auto& col = match::MatchTuningFor(c.control);
        // The radius is read straight from the column, as it is not checked through the computer's
        // return tuning.
        EXPECT_EQ(col.oppRadius.at(c.difficulty), c.radius);
        const court::ReturnTuning r = match::MatchComputerTuning(col, c.difficulty);
        EXPECT_EQ(r.whooshAbove, c.whoosh);
        // Ties the two sides together: changing the threshold for only one of them fails here,
        // even if the table above is updated to match.
        EXPECT_EQ(r.whooshAbove, match::MatchPlayerTuning(col, c.difficulty).whooshAbove);
        EXPECT_EQ(r.popLo, c.popLo);
        EXPECT_EQ(r.hops, c.hops);
    }
}
