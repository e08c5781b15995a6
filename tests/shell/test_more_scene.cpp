// The more-games page: its error message, store links, and leaving to the menu once.
#include "shell/more_scene.h"

#include "engine/services.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {

std::shared_ptr<eng::DisplayObject> find(eng::Group* g, const std::string& name) {
    if (!g) return nullptr;
    for (const auto& c : g->children()) {
        if (c->name == name) return c;
        if (auto found = find(dynamic_cast<eng::Group*>(c.get()), name)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(MoreGames, StoreLinkOnlyForWellFormedLinks) {
    struct Case {
        const char* address;
        std::optional<std::string> link;
    };
    const Case cases[] = {
        {"mirvak:tennis/", "market://details?id=com.vortelk.tennis"},
        {"mirvak:golf.pro_2/", "market://details?id=com.vortelk.golf.pro_2"},
        {"mirvak:x/", "market://details?id=com.vortelk.x"},
        {"mirvak:/", std::nullopt},            // empty suffix
        {"mirvak:", std::nullopt},
        {"mirvak", std::nullopt},
        {"mirvakXtennis/", std::nullopt},      // not the scheme's separator
        {"mirvak:2fast/", std::nullopt},       // starts with a digit
        {"mirvak:a b/", std::nullopt},
        {"mirvak:evil&id=x/", std::nullopt},
        {"mirvak:tennis/../", std::nullopt},
        {"https://www.vortelk.com/", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::StoreLinkFor(c.address), c.link) << c.address;
}

TEST(MoreGames, PageThatCannotLoadShowsTheMessageAndLeavesToTheMenuOnce) {
    Running r(shelltest::freshDir("more"));
    r.start("more");
    r.runMs(100);
    ASSERT_EQ(r.scenesEntered(), std::vector<std::string>{"more"});
    const auto shows = r.of("web.show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["url"], "https://www.vortelk.com/apps/android.asp?game=skelvane");
    EXPECT_EQ(shows[0]["h"], 400);
    auto error = find(r.engine->scenes->view(), "errorMessage");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->alpha, 0);
    r.runMs(1200);
    EXPECT_FALSE(r.engine->services->web().isOpen());
    EXPECT_DOUBLE_EQ(error->alpha, 1);

    // Back button tap, then the back key twice inside the 100 ms: one banner, one change of scene.
    r.engine->input.queueTap(160, 440);
    r.engine->frame();
    r.engine->input.queueKey("back", "down");
    r.engine->input.queueKey("back", "down");
    r.runMs(600);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"more", "menu"}));
    int banners = 0;
    for (const auto& s : r.of("ads.show")) banners += s["kind"] == "banner" ? 1 : 0;
    // The launch's first banner is not shown here: the page hid it and AllowInitAd holds, so it was
    // shown once by the network's load, then once by leaving.
    EXPECT_EQ(banners, 2);
}

TEST(MoreGames, BackKeyInTheFirst500MsLeavesAndTheButtonNeverArms) {
    const auto dir = shelltest::freshDir("more_early");
    shelltest::writeBox(dir, {{"ShowAds", false}});
    Running r(dir);
    r.start("more");
    r.runMs(200);
    r.engine->input.queueKey("back", "down");
    r.runMs(50);
    EXPECT_FALSE(r.engine->services->web().isOpen());
    auto button = find(r.engine->scenes->view(), "backButton");
    ASSERT_TRUE(button);
    r.runMs(600);
    EXPECT_FALSE(button->hasTapListeners());  // the 500 ms timer was cancelled with the page
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"more", "menu"}));
    for (const auto& s : r.of("ads.show")) EXPECT_NE(s["kind"], "banner");  // ShowAds false
}

TEST(MoreGames, LinksOfThePageOpenTheStoreAndOtherSchemesNeverLoad) {
    Running r(shelltest::freshDir("more_links"),
              {{"web", "script:mirvak:tennis/,mirvak:bad name/,https://www.vortelk.com/b,mirvak:/,file:///etc/passwd"}});
    r.start("more");
    r.runMs(400);
    std::vector<std::string> opened;
    for (const auto& e : r.of("openURL")) opened.push_back(e["url"]);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.vortelk.tennis"});
    // The file address was refused: the view closed and the message fades in.
    EXPECT_FALSE(r.engine->services->web().isOpen());
    r.runMs(1100);
    EXPECT_DOUBLE_EQ(find(r.engine->scenes->view(), "errorMessage")->alpha, 1);
}

TEST(MoreGames, BackKeyDuringTheIncomingCrossFadeStillReachesTheMenu) {
    Running r(shelltest::freshDir("more_fade"));
    r.start("menu");
    r.runMs(100);
    ASSERT_TRUE(r.engine->scenes->gotoScene("more"));
    r.runMs(50);  // "more" is built and still fading in
    ASSERT_TRUE(r.engine->scenes->changing());
    r.engine->input.queueKey("back", "down");
    r.runMs(1000);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"menu", "more", "menu"}));
}

TEST(MoreGames, TheLaunchsFirstBannerNeverShowsOnThePage) {
    Running r(shelltest::freshDir("more_banner"));
    r.start("more");  // the banner finishes loading once the page is up
    r.runMs(200);
    ASSERT_TRUE(r.engine->services->ads().isLoaded("banner"));
    EXPECT_FALSE(r.engine->services->ads().bannerVisible());
    EXPECT_FALSE(r.game->AllowInitAd);
}
