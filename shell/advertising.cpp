#include "shell/advertising.h"

#include "engine/services.h"
#include "engine/value.h"
#include "shell/build_settings.h"

namespace game {

namespace {

void adListener(Game& game, const eng::AdEvent& event) {
    eng::Ads& ads = game.engine.services->ads();
    if (event.phase == "init") {
        ads.load("banner", settings::BannerUnitId);
    } else if (event.phase == "loaded" && event.type == "banner") {
        ads.load("interstitial", settings::InterstitialUnitId);
        // Only the launch's first banner shows by itself, and only before any court scene.
        if (game.AllowInitAd && eng::asBool(game.scores().retrieve("ShowAds"))) ads.show("banner", {0});
    } else if (event.phase == "loaded" && event.type == "interstitial") {
        game.ShowInter = true;
    } else if (event.phase == "closed") {
        ads.load("interstitial", settings::InterstitialUnitId);
    }
}

void RewardedListener(Game& game, const eng::VideoEvent& event) {
    if (event.type == "adView" && event.completed) game.AllowMyCoins = true;
}

}  // namespace

void SetUpAdvertising(Game& game) {
    game.ShowInter = false;
    game.AllowInitAd = true;
    game.AllowMyCoins = false;
    eng::Services& services = *game.engine.services;
    // Both networks live as long as the app, like the game itself, so their handles are not kept.
    services.ads().init(settings::BannerProvider, settings::BannerAppId,
                        [&game](const eng::AdEvent& e) { adListener(game, e); });
    services.video().init(settings::RewardedAppId, [&game](const eng::VideoEvent& e) { RewardedListener(game, e); });
}

void showAd(Game& game, const std::string& kind) {
    eng::Services& services = *game.engine.services;
    if (kind == RewardedKind)
        services.video().show();
    else if (kind == "banner")
        services.ads().show("banner", {0});
    else
        services.ads().show("interstitial");
}

void HideAds(Game& game) { game.engine.services->ads().hide(); }

}  // namespace game
