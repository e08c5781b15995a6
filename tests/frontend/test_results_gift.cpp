// The timed gift: ready on the first visit, counted down otherwise, paid at the tap.
#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

TEST(ResultsGift, FirstVisitGiftHolds200PaidAtTheTap) {
    ResultsRun r(SingleMatchBox({{"Coins", 50}}), {1, 0, true});
    r.box().store("StartPres", eng::Value());
    r.start();
    EXPECT_FALSE(r.shown("GiftCountdown"));
    EXPECT_EQ(r.find("Opponent")->x, 100000);  // the gift stands in the opponent's place
    r.runUntil(1100);
    EXPECT_TRUE(r.shown("GiftButton"));
    const size_t savesBefore = r.of("save").size();
    r.pressRightButton();
    // One save holds both the gift's coins and its restarted clock.
    const auto saves = r.of("save");
    ASSERT_EQ(saves.size(), savesBefore + 1);
    EXPECT_EQ(saves.back()["data"]["Coins"], 50 + 14 + 200);
    EXPECT_EQ(saves.back()["data"]["StartPres"], kClock + 1);
    EXPECT_EQ(r.played(7), std::vector<std::string>{"audio/drum.mp3"});
    // The burst follows the opening; the counter jumps to the balance and the count-up no longer moves it.
    r.runMs(1100);
    EXPECT_EQ(r.text("CoinCounter"), "264");
    EXPECT_EQ(r.played(2).back(), "audio/coinwin.mp3");
    EXPECT_EQ(r.text("BurstLabel"), "200");
    r.pressRightButton();  // the gift opens once
    r.runMs(3000);
    EXPECT_EQ(r.stored("Coins"), 264);
    EXPECT_EQ(r.text("CoinCounter"), "264");
}

TEST(ResultsGift, CountdownShowsTheTimeLeft) {
    struct Case {
        const char* what;
        int64_t sinceLastGift;  // seconds from StartPres to the visit
        std::string afterOneSecond;
    } cases[] = {
        {"100 s after the last gift", 100, "NEXT GIFT: 05:58:19"},
        {"clock set back before the last gift", -5000, "NEXT GIFT: 05:59:59"},
        {"just opened", 0, "NEXT GIFT: 05:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsRun r(SingleMatchBox({{"StartPres", kClock - c.sinceLastGift}}), {1, 0, true});
        r.start();
        EXPECT_EQ(r.text("GiftCountdown"), "");
        r.runUntil(1001);
        EXPECT_EQ(r.text("GiftCountdown"), c.afterOneSecond);
        EXPECT_TRUE(r.shown("GiftCountdown"));
        EXPECT_FALSE(r.shown("GiftButton"));
    }
}

TEST(ResultsGift, GiftDueInOneSecondGrowsIn) {
    ResultsRun r(SingleMatchBox({{"StartPres", kClock - 21599}}), {1, 0, true});
    r.start();
    r.runUntil(900);
    EXPECT_FALSE(r.shown("GiftButton"));
    r.runUntil(2100);
    EXPECT_TRUE(r.shown("GiftButton"));
    EXPECT_FALSE(r.shown("GiftCountdown"));
    EXPECT_FALSE(r.shown("Opponent"));
    r.pressRightButton();
    const double amount = r.stored("Coins") - 14;
    EXPECT_GE(amount, 50);
    EXPECT_LE(amount, 150);
}

TEST(ResultsGift, ChampionViewHidesTheCountdown) {
    ResultsRun r(SingleMatchBox({{"GameType", "Tournament"}, {"Tournament", 5}, {"Difficulty", 3}}), {2, 0, true});
    r.start();
    r.runUntil(1500);
    EXPECT_FALSE(r.shown("GiftCountdown"));
    EXPECT_FALSE(r.shown("Opponent"));
    EXPECT_TRUE(r.shown("Cup"));
    EXPECT_EQ(r.played(15), std::vector<std::string>{"audio/fireworks.mp3"});
    EXPECT_EQ(r.game->levelGroup->alpha, 1);
}

}  // namespace
