// Advertising on the stand-in networks: the first banner, the flags and the entry points.
#include "shell/advertising.h"

#include "engine/services.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {
// A trace line without the key reads as an empty string and so is not counted for a non-empty
// value.
int count(const Running& r, const std::string& ev, const std::string& key, const std::string& value) {
    int n = 0;
    for (const auto& e : r.of(ev))
        if (e.value(key, "") == value) ++n;
    return n;
}
}  // namespace

TEST(Advertising, FirstBannerShowsByItselfAndAnInterstitialGetsLoaded) {
    Running r(shelltest::freshDir("ads"));
    r.start();
    // Read before runMs lets time pass: ShowInter is still down because it follows the loaded
    // interstitial, not the request.
    EXPECT_FALSE(r.game->ShowInter);
    EXPECT_TRUE(r.game->AllowInitAd);
    EXPECT_FALSE(r.game->AllowMyCoins);
    r.runMs(200);
    EXPECT_TRUE(r.engine->services->ads().bannerVisible());
    EXPECT_TRUE(r.game->ShowInter);
    EXPECT_EQ(count(r, "ads.load", "kind", "banner"), 1);
    EXPECT_EQ(count(r, "ads.load", "kind", "interstitial"), 1);
    const auto show = r.of("ads.show");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(show[0]["y"], 0);
}

TEST(Advertising, NoBannerByItselfWithShowAdsOffOrOnceACourtSceneRan) {
    {
        const auto dir = shelltest::freshDir("ads_off");
        // Written before the engine and the game are made, so the setting is already on disk when
        // they start.
        shelltest::writeBox(dir, {{"ShowAds", false}});
        Running r(dir);
        r.start();
        r.runMs(200);
        EXPECT_FALSE(r.engine->services->ads().bannerVisible());
        EXPECT_TRUE(r.game->ShowInter);  // loads still happen; the callers test ShowAds
    }
    {
        Running r(shelltest::freshDir("ads_court"));
        r.start();
        // Set after start but before more frames run: the flag still counts when the banner is
        // about to appear, so clearing it this late is enough.
        r.game->AllowInitAd = false;  // what every court scene does first
        r.runMs(200);
        EXPECT_FALSE(r.engine->services->ads().bannerVisible());
    }
}

TEST(Advertising, EntryPointsAndListeners) {
    Running r(shelltest::freshDir("ads_calls"), {{"video", "skip"}});
    r.start();
    r.runMs(200);
    auto& ads = r.engine->services->ads();
    game::HideAds(*r.game);
    EXPECT_FALSE(ads.bannerVisible());
    game::showAd(*r.game, "banner");
    EXPECT_TRUE(ads.bannerVisible());
    game::showAd(*r.game, "interstitial");
    EXPECT_TRUE(ads.interstitialVisible());
    r.runMs(6000);  // the headless card closes by itself; "closed" asks for the next interstitial
    EXPECT_FALSE(ads.interstitialVisible());
    EXPECT_EQ(count(r, "ads.load", "kind", "interstitial"), 2);
    EXPECT_TRUE(r.game->ShowInter);
    game::showAd(*r.game, game::RewardedKind);
    EXPECT_FALSE(r.of("video.show").empty());
}

// What each outcome leaves: only a video watched to its end grants the coins. The banner and
// interstitial network is another one: with no fill there, no interstitial waits and no banner shows,
// and videos still play.
TEST(Advertising, VideoOutcomesAndTheFlagsTheyLeave) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> services;
        bool coins, interstitial, banner;
    } cases[] = {
        {"complete", {{"video", "complete"}}, true, true, true},
        {"skipped", {{"video", "skip"}}, false, true, true},
        {"video failed to start", {{"video", "fail"}}, false, true, true},
        {"no fill", {{"ads", "nofill"}, {"video", "complete"}}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Running r(shelltest::freshDir("ads_video"), c.services);
        r.start();
        r.runMs(300);
        EXPECT_EQ(r.game->ShowInter, c.interstitial);
        EXPECT_EQ(r.engine->services->ads().bannerVisible(), c.banner);
        game::showAd(*r.game, game::RewardedKind);
        r.runMs(8000);
        EXPECT_EQ(r.game->AllowMyCoins, c.coins);
    }
}

// A court scene ends the first banner's showing by itself: one whose load finishes during a match
// stays hidden there, and the next results screen shows it.
TEST(Advertising, ABannerLoadedDuringAMatchShowsOnlyOnTheNextResultsScreen) {
    Running r(shelltest::freshDir("ads_match"));
    r.start("game");
    r.runMs(500);
    ASSERT_EQ(r.scenesEntered(), std::vector<std::string>{"game"});
    const double builtAt = r.of("scene")[0]["t"];
    int bannersLoaded = 0;
    for (const auto& e : r.of("ads.event"))
        if (e.value("phase", "") == "loaded" && e.value("type", "") == "banner") {
            EXPECT_GE(e["t"].get<double>(), builtAt) << "loaded before the match began";
            ++bannersLoaded;
        }
    ASSERT_EQ(bannersLoaded, 1);
    EXPECT_FALSE(r.engine->services->ads().bannerVisible());
    EXPECT_TRUE(r.of("ads.show").empty());

    r.engine->scenes->gotoScene("continue", eng::Transition::None);
    r.runMs(200);
    ASSERT_EQ(r.scenesEntered().back(), "continue");
    EXPECT_TRUE(r.engine->services->ads().bannerVisible());
}
