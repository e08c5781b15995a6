// The unlock offer after a finished match: shown once the balance reaches the lowest locked
// character's price, paid and revealed when opened.
#include "shell/build_settings.h"
#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

json unlockedUpTo(int last, json extra = json::object()) {
    json box = SingleMatchBox(std::move(extra));
    for (int n = 1; n <= 30; ++n) box["Character" + std::to_string(n)] = n <= last;
    return box;
}

// A single match won to love at difficulty 2 earns 34 coins.
constexpr int kMatchAward = 34;

TEST(ResultsOffer, OfferFollowsTheCountUpWhenTheBalanceReachesThePrice) {
    struct Case {
        const char* what;
        json box;
        Games games;
        std::string picture;  // "" for no offer
    } cases[] = {
        {"exactly 200 after the award",
         unlockedUpTo(2, {{"Coins", 200 - kMatchAward}}),
         {2, 0, true},
         "images/butcharacter200.png"},
        {"one coin short", unlockedUpTo(2, {{"Coins", 199 - kMatchAward}}), {2, 0, true}, ""},
        {"the match not over", unlockedUpTo(2, {{"Coins", 5000}}), {1, 0, true}, ""},
        {"the first special character",
         unlockedUpTo(20, {{"Coins", 2000}}),
         {2, 0, true},
         "images/butcharacter2000.png"},
        {"all thirty unlocked", unlockedUpTo(30, {{"Coins", 99999}}), {2, 0, true}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsRun r(c.box, c.games);
        r.start();
        r.runUntil(kMatchAward * 50 - 100);
        EXPECT_FALSE(r.shown("UnlockButton"));
        r.runUntil(kMatchAward * 50 + 1200);
        EXPECT_EQ(r.shown("UnlockButton"), !c.picture.empty());
        if (!c.picture.empty()) {
            EXPECT_EQ(r.image("UnlockButton"), c.picture);
            EXPECT_EQ(r.find("Opponent")->x, 100000);
        }
    }
}

TEST(ResultsOffer, OpeningPaysUnlocksSelectsAndReveals) {
    ResultsRun r(unlockedUpTo(20, {{"Coins", 2100}}), {2, 0, true});
    r.connect();
    r.start();
    r.runUntil(kMatchAward * 50 + 1200);
    r.pressRightButton();
    EXPECT_EQ(r.stored("Coins"), 2100 + kMatchAward);  // paid when the opening ends
    r.runMs(1800);                                     // the opening, then the panel and the dancer growing in
    EXPECT_EQ(r.stored("Coins"), 2100 + kMatchAward - 2000);
    EXPECT_EQ(r.box().retrieve("Character21"), eng::Value(true));
    EXPECT_EQ(r.stored("Character"), 21);
    EXPECT_EQ(r.stored("CharacterPlay"), 1);
    EXPECT_EQ(r.text("CoinCounter"), std::to_string(2100 + kMatchAward - 2000));
    EXPECT_TRUE(r.shown("RevealPanel"));
    EXPECT_TRUE(r.shown("Dancer"));
    EXPECT_NE(r.text("DancerName").find("UNLOCKED"), std::string::npos);
    EXPECT_EQ(r.played(12), std::vector<std::string>{"audio/win.mp3"});
    EXPECT_EQ(r.played(6).size(), 1u);
    const auto ach = r.achievements();
    EXPECT_NE(std::find(ach.begin(), ach.end(), game::settings::AchCharacterUnlocked), ach.end());
    EXPECT_NE(std::find(ach.begin(), ach.end(), game::settings::AchSpecialUnlocked), ach.end());
    EXPECT_FALSE(r.shown("ContinueButton"));
    // The panel's own continue closes it and brings the main button back.
    r.press(160, 360);
    r.runMs(400);
    EXPECT_FALSE(r.shown("RevealPanel"));
    EXPECT_TRUE(r.shown("ContinueButton"));
    r.pressContinue();
    r.runMs(600);
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", "menu"}));
    EXPECT_EQ(r.stored("Coins"), 2100 + kMatchAward - 2000);
}

TEST(ResultsOffer, LeavingWhileTheUnlockOpensStillPaysOnce) {
    ResultsRun r(unlockedUpTo(2, {{"Coins", 500}}), {2, 0, true});
    r.start();
    r.runUntil(kMatchAward * 50 + 1200);
    r.pressRightButton();
    r.runMs(100);
    r.pressContinue();                                      // still fading out: it takes the touch
    EXPECT_EQ(r.stored("Coins"), 500 + kMatchAward - 200);  // paid before the scene changes
    EXPECT_EQ(r.box().retrieve("Character3"), eng::Value(true));
    r.runMs(3000);
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", "menu"}));
    EXPECT_EQ(r.stored("Coins"), 500 + kMatchAward - 200);
    EXPECT_EQ(r.of("results.unlock").size(), 1u);
}

TEST(ResultsOffer, PaymentRechecksTheStore) {
    // The character was unlocked elsewhere while the offer opened: nothing is paid.
    ResultsRun r(unlockedUpTo(2, {{"Coins", 500}}), {2, 0, true});
    r.start();
    r.runUntil(kMatchAward * 50 + 1200);
    r.pressRightButton();
    r.box().store("Character3", true);
    r.runMs(1500);
    EXPECT_EQ(r.stored("Coins"), 500 + kMatchAward);
    EXPECT_TRUE(r.of("results.unlock").empty());
    EXPECT_TRUE(r.shown("ContinueButton"));
}

TEST(ResultsOffer, GiftOpenedFirstThenTheOfferComesBack) {
    // A pending gift holds the offer back; once opened, its coins reach the price.
    ResultsRun r(unlockedUpTo(2, {{"Coins", 10}}), {2, 0, true});
    r.box().store("StartPres", eng::Value());
    r.start();
    r.runUntil(kMatchAward * 50 + 300);
    EXPECT_FALSE(r.shown("UnlockButton"));
    r.pressRightButton();
    r.runMs(1100 + 30 * 50 + 1000 + 1200);
    EXPECT_TRUE(r.shown("UnlockButton"));
    EXPECT_EQ(r.stored("Coins"), 10 + kMatchAward + 200);
}

}  // namespace
