// Rewarded videos: coins for the earn button, once a visit; the rematch of a lost arcade or
// tournament match. And the share button.
#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

// A seed whose draw puts the earn button (earn true) or the share button in the corner.
uint64_t seedWith(bool earn) {
    // Builds a throwaway results screen for each seed from 1 to 39 and returns the first whose
    // corner matches. What the draw gives is read off the started screen, so the tests hold no
    // fixed seed.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        ResultsRun r(SingleMatchBox(), {1, 0, true}, {}, seed);
        r.start();
        // The absence of an earn button is taken to mean that the corner went to the share button.
        if ((r.find("EarnButton") != nullptr) == earn) return seed;
    }
    // This failure does not stop the test: the caller goes on with seed 1, so its later
    // expectations may fail as well.
    ADD_FAILURE() << "no seed found";
    return 1;
}

TEST(ResultsVideo, WatchedVideoPaysOnceAVisit) {
    // 100 coins counted over 5 s: the video ends in the middle of the count-up.
    ResultsRun r(SingleMatchBox({{"Coins", 100}, {"GameScore", 90}}), {1, 0, true}, {{"video", "complete"}},
                 seedWith(true));
    r.start();
    r.runMs(100);
    r.pressShareOrEarn();
    r.runMs(2500);
    // Takes off the 100 coins stored before and the 100 won in the match, which leaves the video's
    // pay alone: a stored 230 would mean 30.
    const double paid = r.stored("Coins") - 100 - 100;
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 50);
    EXPECT_FALSE(r.shown("EarnButton"));
    // The counter jumped to the balance, and the remaining ticks leave it there.
    const std::string balance = std::to_string(static_cast<int>(r.stored("Coins")));
    EXPECT_EQ(r.text("CoinCounter"), balance);
    EXPECT_EQ(r.played(10).size(), 1u);
    EXPECT_TRUE(r.stopped(10));
    r.runUntil(5100);
    EXPECT_EQ(r.text("CoinCounter"), balance);
    EXPECT_EQ(r.text("TotalLine"), "TOTAL WON 100");
    // Later completion reports pay nothing more.
    for (int i = 0; i < 3; ++i) {
        // Raising the flag again stands in for a repeated completion report, and the run after it
        // gives the screen time to act on it.
        r.game->AllowMyCoins = true;
        r.runMs(100);
    }
    EXPECT_EQ(r.stored("Coins"), 100 + 100 + paid);
    EXPECT_EQ(r.of("results.video").size(), 1u);
}

TEST(ResultsVideo, VideoNotWatchedToTheEndPaysNothing) {
    for (const std::string mode : {"skip", "fail"}) {
        ResultsRun r(SingleMatchBox({{"Coins", 100}}), {1, 0, true}, {{"video", mode}}, seedWith(true));
        r.start();
        r.pressShareOrEarn();
        r.runMs(3000);
        // The 14 above the stored 100 comes from the match itself, so an unfinished video added
        // nothing. The button must stay, so that the player can try again.
        EXPECT_EQ(r.stored("Coins"), 114) << mode;
        EXPECT_TRUE(r.shown("EarnButton")) << mode;
    }
}

TEST(ResultsVideo, CompletedReplayVideoReplaysTheLostMatch) {
    struct Case {
        std::string type;
        json record;
        const char* key;
        double restored;
    } cases[] = {
        {"Arcade", {{"Arcade", 4}}, "Arcade", 3},
        {"Tournament", {{"Tournament", 5}, {"CurTournament", 2}}, "Tournament", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        json box = SingleMatchBox({{"GameType", c.type}, {"ControlType", "x"}});
        // Lays the case's progress over the single-match box, so that the same box serves both
        // modes.
        for (auto& [k, v] : c.record.items()) box[k] = v;
        ResultsRun r(box, {0, 2, false});
        r.start();
        r.runMs(500);
        r.pressReplay();
        EXPECT_EQ(r.engine->services->system().navigationBar(), "immersiveSticky");
        r.runMs(2500);
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", "gamex"}));
        // Replaying takes back the knock-out: the arcade record goes from 4 to 3, and the
        // tournament record from 5 to the 2 kept in CurTournament.
        EXPECT_EQ(r.stored(c.key), c.restored);
        EXPECT_EQ(eng::asText(r.box().retrieve("GameType")), c.type);
        EXPECT_EQ(r.stored("opCharacter"), 2);
        EXPECT_EQ(r.game->Round, 1);
        EXPECT_EQ(r.game->PlayerTwo, 0);
    }
}

TEST(ResultsVideo, SkippedReplayVideoStaysOnTheScreen) {
    ResultsRun r(SingleMatchBox({{"GameType", "Arcade"}, {"Arcade", 4}}), {0, 2, false}, {{"video", "skip"}});
    r.start();
    r.pressReplay();
    r.runMs(3000);
    EXPECT_EQ(r.scenes(), std::vector<std::string>{"continue"});
    EXPECT_EQ(r.stored("Arcade"), 4);
}

TEST(ResultsVideo, ShareSaysWhatWasWonOrExplainsWhyNot) {
    const uint64_t seed = seedWith(false);
    {
        ResultsRun r(SingleMatchBox(), {2, 0, true}, {}, seed);
        r.start();
        r.pressShareOrEarn();
        r.runMs(100);
        const auto shares = r.of("share");
        // Stops here on a wrong count, since the next lines read the first entry.
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_NE(shares[0].dump().find("I just won a match on SKELVANE!"), std::string::npos);
        EXPECT_NE(shares[0].dump().find("?game=1"), std::string::npos);
    }
    {
        ResultsRun r(SingleMatchBox(), {1, 0, true}, {{"share", "no"}}, seed);
        r.start();
        r.pressShareOrEarn();
        r.runMs(100);
        EXPECT_TRUE(r.engine->services->alerts().isOpen());
    }
}

}  // namespace
