// The continue button's way on for every outcome, the knock-out view, and leaving early.
#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

// The first two numbers of Games are the games won by each side and the flag says whether the
// player took the last one. In these rows two games decide the match, so 1-0 and 0-1 lead back to
// a game scene, and ControlType "x" picks gamex instead of game. A decided match goes by GameType:
// a single match ends in the menu, a tournament returns to its own scene won or lost, while an
// arcade loss drops to the menu.
TEST(ResultsRouting, ContinueLeadsOnForEveryOutcome) {
    struct Case {
        const char* what;
        Games games;
        json box;
        std::string next;
        bool musicStops;
    } cases[] = {
        {"match goes on", {1, 0, true}, {}, "game", false},
        {"match goes on, contact hit", {0, 1, false}, {{"ControlType", "x"}}, "gamex", false},
        {"single match won", {2, 1, true}, {}, "menu", true},
        {"single match lost", {1, 2, false}, {}, "menu", true},
        {"tournament match won", {2, 0, true}, {{"GameType", "Tournament"}, {"Tournament", 3}}, "tournament", true},
        {"tournament champion", {2, 0, true}, {{"GameType", "Tournament"}, {"Tournament", 5}}, "tournament", true},
        {"knocked out of a tournament",
         {0, 2, false},
         {{"GameType", "Tournament"}, {"Tournament", 5}},
         "tournament",
         true},
        {"arcade match won", {2, 0, true}, {{"GameType", "Arcade"}, {"Arcade", 3}}, "arcade", true},
        {"knocked out of the arcade", {0, 2, false}, {{"GameType", "Arcade"}, {"Arcade", 3}}, "menu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsRun r(SingleMatchBox(c.box), c.games);
        r.start();
        r.runMs(500);
        r.pressContinue();
        // The scene list is compared whole below, so a second scene change from this press would
        // show up as an extra entry and fail the row.
        r.pressContinue();  // a second press on the way out asks for nothing more
        r.runMs(600);
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", c.next}));
        // Channel 1 has to keep playing while the match goes on and stop once it is decided, so
        // the two undecided rows expect false here.
        EXPECT_EQ(r.stopped(1), c.musicStops);
        EXPECT_EQ(r.played(2).front(), "audio/button.mp3");
        // The results view must be fully faded out by now; anything left visible would lie over
        // the next scene.
        EXPECT_EQ(r.game->levelGroup->alpha, 0);
    }
}

// A press counts by where it is released. The finger goes down on the button at y 445 and slides
// 35 units to y 480, which is outside its box.
TEST(ResultsRouting, ReleaseOutsideTheButtonDoesNothing) {
    ResultsRun r(SingleMatchBox(), {1, 0, true});
    r.start();
    r.engine->input.queueTouch(1, eng::TouchPhase::Began, 200, 445);
    r.engine->input.queueTouch(1, eng::TouchPhase::Moved, 200, 480);
    // One frame takes in both queued touches, so the scale can be checked while the finger is
    // still down.
    r.engine->frame();
    EXPECT_EQ(r.find("ContinueButton")->xScale, 1);  // outside the box: full size again
    r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 200, 480);
    r.runMs(600);
    EXPECT_EQ(r.scenes(), std::vector<std::string>{"continue"});
}

// Replay and share are the extras this view keeps. The setup makes each of the others possible
// first, so their absence comes from the knock-out and not from a missing condition.
TEST(ResultsRouting, KnockOutViewOffersTheRematchAndNothingElse) {
    for (const std::string type : {"Arcade", "Tournament"}) {
        SCOPED_TRACE(type);
        // A gift would be due and the balance affords an unlock: neither is offered here.
        ResultsRun r(SingleMatchBox({{"GameType", type}, {"Arcade", 4}, {"Tournament", 5}, {"Coins", 5000}}),
                     {0, 2, false});
        // An empty StartPres is what makes the gift ready at once, as on a first visit.
        r.box().store("StartPres", eng::Value());
        // With this flag set an interstitial could be shown, which gives the banner check at the
        // end something to catch.
        r.game->ShowInter = true;
        r.start();
        r.runMs(3500);
        EXPECT_EQ(r.image("ContinueButton"),
                  type == "Arcade" ? "images/EN/butcontinue4.png" : "images/EN/butcontinue3.png");
        // Both figures are still in the scene but parked far off screen, one to each side, so
        // their positions are checked and not their existence.
        EXPECT_EQ(r.find("Player")->x, -10000);
        EXPECT_EQ(r.find("Opponent")->x, 100000);
        EXPECT_TRUE(r.shown("ReplayButton"));
        EXPECT_TRUE(r.shown("ShareButton"));
        EXPECT_FALSE(r.shown("GiftButton"));
        EXPECT_FALSE(r.shown("UnlockButton"));
        EXPECT_FALSE(r.shown("GiftCountdown"));
        EXPECT_TRUE(r.text("KnockOutText").find("WATCH A VIDEO") != std::string::npos);
        for (const auto& e : r.of("ads.show")) EXPECT_EQ(e["kind"], "banner");  // never an interstitial
    }
}

TEST(ResultsRouting, BackKeyDoesNothing) {
    ResultsRun r(SingleMatchBox(), {1, 0, true});
    r.start();
    r.engine->input.queueKey("back", "down");
    r.engine->input.queueKey("back", "up");
    // The same 600 ms is enough for the continue button to change scene in the tests above, so a
    // back key that did act would be seen.
    r.runMs(600);
    EXPECT_EQ(r.scenes(), std::vector<std::string>{"continue"});
}

// However the player leaves, the balance holds exactly the award and an opened gift.
TEST(ResultsRouting, LeavingEarlyNeitherCreatesNorLosesCoins) {
    // The award is 10 for the game plus 14 points, 24 in all at multiplier 1. At 50 ms a coin the
    // count-up takes 1200 ms, so leaving after 300 ms cuts it off with about 6 coins shown, yet
    // all 24 must be stored. An opened gift adds its 200 on top.
    struct Case {
        const char* what;
        bool giftDue;
        std::function<void(ResultsRun&)> before;  // what the player does first
        int expected;                             // coins once the next scene is in
    } cases[] = {
        {"during the count-up", false, [](ResultsRun& r) { r.runMs(300); }, 1000 + 24},
        {"during the gift's opening", true,
         [](ResultsRun& r) {
             r.runMs(1200);
             r.pressRightButton();
             r.runMs(500);
         },
         1000 + 24 + 200},
        {"right after the gift's tap", true,
         [](ResultsRun& r) {
             r.runMs(1200);
             r.pressRightButton();
         },
         1000 + 24 + 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsRun r(SingleMatchBox({{"Coins", 1000}, {"GameScore", 14}}), {1, 0, true});
        if (c.giftDue) r.box().store("StartPres", eng::Value());
        r.start();
        c.before(r);
        r.pressContinue();
        // Long enough for any count-up or gift opening left running to finish, so a late second
        // payment would be in the balance checked below.
        r.runMs(3000);
        EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", "game"}));
        EXPECT_EQ(r.stored("Coins"), c.expected);
        // Channel 10 carries the coin sound, which must not go on into the next scene.
        EXPECT_TRUE(r.stopped(10));
    }
}

}  // namespace

namespace {

using namespace resultstest;

// Counts interstitials over twelve runs of two visits each, every run with its own seed so that
// the random choice can differ between them.
int interstitialsOver12Visits(bool loaded, bool showAds) {
    int shown = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ResultsRun r(SingleMatchBox({{"ShowAds", showAds}}), {1, 0, true}, {}, seed);
        r.start();
        // The next visit, once the network has had time to load one (or not).
        r.runMs(200);
        // Set between the visits, since the flag is meant to be seen by the second visit and not
        // by the one already built.
        r.game->ShowInter = loaded;
        r.engine->scenes->gotoScene("continue", eng::Transition::None);
        r.runMs(100);
        for (const auto& e : r.of("ads.show"))
            if (e["kind"] == "interstitial") ++shown;
    }
    return shown;
}

// The choice is random, so the count is only held between never and every time. The two zero
// checks show that a loaded ad and the ShowAds setting are both required: either one missing is
// enough to prevent it.
TEST(ResultsRouting, InterstitialOnceInAFewVisitsOnceOneHasLoaded) {
    const int shown = interstitialsOver12Visits(true, true);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 12);
    EXPECT_EQ(interstitialsOver12Visits(false, true), 0);
    EXPECT_EQ(interstitialsOver12Visits(true, false), 0);
}

}  // namespace
