// The bottom-left button (share the result, or watch a video for coins) and the rematch video of
// the knock-out view. A watched video is noticed on the next frame and pays once per visit.
#include "engine/services.h"
#include "frontend/results_parts.h"
#include "shell/advertising.h"
#include "shell/build_settings.h"
#include "shell/button.h"
#include "shell/mode_start.h"
#include "shell/scene_registry.h"

namespace frontend {

namespace {

// The match is tested before the game, otherwise a match win whose last game was also won would be
// announced as a mere game.
std::string shareMessage(ResultsState& s) {
    if (s.outcome.won) return "I just won a match on SKELVANE! Play it Free on iOS and Android";
    if (s.game.Won) return "I just won a game on SKELVANE! Play it Free on iOS and Android";
    return "What a Crazy Tennis game! SKELVANE! Play it Free on iOS and Android";
}

void share(ResultsState& s) {
    eng::Services& services = *s.engine.services;
    if (services.share().canShowPopup("share")) {
        services.share().showPopup(
            "share", {shareMessage(s), {"RovuVudaze.png"}, {std::string(game::settings::GameWebPage) + "?game=1"}});
        return;
    }
    s.live.add(services.alerts().show(
        "Cannot send share message.",
        "Please setup your share account or check your network connection (on android this means that the "
        "package/app (ie Twitter) is not installed on the device)",
        {"OK"}, [](const eng::AlertEvent&) {}));
}

// Serves both the earn button and the replay button. It only records the request; OnResultsFrame
// picks up the result and RewardsAllowed decides between coins and a rematch.
void askForVideo(ResultsState& s) {
    game::showAd(s.game, game::RewardedKind);
    s.VideoRequested = true;
}

void grantVideoCoins(ResultsState& s) {
    if (s.videoPaid) return;
    s.videoPaid = true;
    if (s.SoundOn) s.engine.audio->stop(10);
    // Must be off before the counter jumps to the stored balance. With 130 stored and 25 granted
    // it shows 155, and a count-up tick still waiting would otherwise turn that into 156.
    s.CountUpLive = false;
    // The button leaves play, so one visit grants one video at most.
    s.ShareEarnButton->y += 1000;
    s.ShareEarnButton->isVisible = false;
    const int amount = s.engine.random.between(20, 50);
    // Stored before ShowCounter, which reads the balance back from storage.
    s.setCoins(s.storedCoins() + amount);
    s.engine.trace.emit("results.video", {{"amount", amount}});
    ShowCounter(s, s.storedCoins());
    CoinBurst(s, amount, 45, 475);
}

}  // namespace

void BuildReplayButton(ResultsState& s) {
    s.ReplayButton = eng::newImage(s.Screen.get(), "images/butreplay.png", 65, 220, 70, 70);
    s.ReplayButton->name = "ReplayButton";
    // Built unseen; KnockOutView raises the alpha to 1 when a rematch is on offer.
    s.ReplayButton->alpha = 0;
    s.live.add(s.ReplayButton->addTapListener([&s](const eng::TapEvent&) {
        OnReplayTap(s);
        return true;
    }));
}

void BuildShareEarnButton(ResultsState& s) {
    // The choice is fixed here for both image and action, so KnockOutView, which sets ShareOrEarn
    // to 1, has to run earlier to have an effect.
    const bool earn = s.ShareOrEarn == 2;
    s.ShareEarnButton =
        eng::newImage(s.Screen.get(), earn ? "images/butearn.png" : "images/butshare.png", 45, 475, 50, 50);
    s.ShareEarnButton->name = earn ? "EarnButton" : "ShareButton";
    // This one has no click of its own.
    game::ButtonOptions box;
    // The touch area is 60 by 60 around a 50 by 50 image, 5 units more on each side.
    box.halfWidth = box.halfHeight = 30;
    box.clickChannel = 0;
    s.live.add(game::AttachButton(s.game, s.ShareEarnButton, box, [&s, earn] {
        if (earn)
            askForVideo(s);
        else
            share(s);
    }));
}

// Handles the video result first and the pending offer second, both on the frame rather than
// inside the callbacks that raised them.
void OnResultsFrame(ResultsState& s) {
    if (s.left) return;
    if (s.VideoRequested && s.game.AllowMyCoins) {
        // Cleared before acting, so one watched video is handled on one frame only.
        s.game.AllowMyCoins = false;
        if (s.RewardsAllowed)
            grantVideoCoins(s);
        else
            GoAgain(s);
        // GoAgain may just have left the screen, and no offer may open after that.
        if (s.left) return;
    }
    if (s.OfferPending) {
        // The request is used up even when the conditions below refuse it, so it is not retried on
        // later frames.
        s.OfferPending = false;
        if (s.RewardsAllowed && s.unlockAllowTap) OfferUnlock(s);
    }
}

void OnReplayTap(ResultsState& s) {
    if (s.left) return;
    s.engine.services->system().setNavigationBar("immersiveSticky");
    askForVideo(s);
}

void GoAgain(ResultsState& s) {
    if (s.left) return;
    // This screen is closed down before the lost match is set up again and its scene entered.
    LeaveResults(s);
    const std::string scene = game::ReplayLostMatch(s.game);
    s.engine.trace.emit("results.rematch", {{"scene", scene}});
    game::EnterScene(s.game, s.sceneScope, scene);
}

}  // namespace frontend
