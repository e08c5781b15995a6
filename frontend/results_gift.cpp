// The timed gift: a present every six hours after the last one was opened, with a countdown
// until then. Its coins are credited at the tap, in the same save that restarts its clock.
#include <cstdio>

#include "frontend/results_parts.h"
#include "shell/stored_settings.h"

namespace frontend {

namespace {

constexpr long kGiftPeriodSeconds = 21600;

void showCountdown(ResultsState& s) {
    const long r = s.GiftRemaining, hours = r / 3600, minutes = (r - 3600 * hours) / 60, seconds = r % 60;
    char clock[64];
    std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", hours, minutes, seconds);
    s.GiftCountdownText->setText(Tr(s, "NextGift") + ": " + clock);
}

void growInGift(ResultsState& s) { s.giftWobble = GrowInAndWobble(s, s.GiftButton); }

void giftCountdownTick(ResultsState& s) {
    s.GiftRemaining -= 1;
    showCountdown(s);
    if (s.GiftRemaining > 0) return;
    s.GiftCountdownText->alpha = 0;
    s.GiftReady = true;
    if (!s.RewardsAllowed) return;
    growInGift(s);
    // The gift takes the opponent's place, and the offer's if one is shown.
    for (const auto& sp : s.OppSprites) {
        eng::TweenParams away;
        away.time = 500;
        away.xScale = away.yScale = 0.01;
        away.alpha = 0;
        away.easing = eng::easing::outBounce;
        s.tween(sp, std::move(away));
    }
    s.unlockWobble.cancel();
    eng::TweenParams shrink;
    shrink.time = 100;
    shrink.xScale = shrink.yScale = 0.01;
    shrink.alpha = 0;
    s.tween(s.UnlockButton, std::move(shrink));
}

void giftBurstDone(ResultsState& s, const eng::ObjectPtr& lastCoin, const eng::ObjectPtr& label,
                   const eng::ObjectPtr& icon) {
    lastCoin->isVisible = false;
    if (s.OfferPrice <= 0 || s.storedCoins() < s.OfferPrice) return;  // the burst's label stays
    for (const auto& o : {label, icon}) {
        eng::TweenParams fade;
        fade.time = 250;
        fade.alpha = 0;
        s.tween(o, std::move(fade));
    }
    if (s.unlockAllowTap && s.RewardsAllowed) OfferUnlock(s);
}

void openGift(ResultsState& s) {
    if (s.SoundOn) s.engine.audio->stop(10);
    s.CountUpLive = false;
    ShowCounter(s, s.storedCoins());
    CoinBurst(
        s, s.GiftAmount, s.GiftButton->x, s.GiftButton->y,
        [&s](const eng::ObjectPtr& c, const eng::ObjectPtr& l, const eng::ObjectPtr& i) { giftBurstDone(s, c, l, i); });
}

bool onGiftTap(ResultsState& s) {
    if (!s.giftAllowTap || s.left) return true;
    s.giftAllowTap = false;
    s.giftWobble.cancel();
    // Paid now, with the clock restarted in the same save: the animation only shows it.
    auto& box = s.scores();
    box.store("StartPres", static_cast<double>(s.engine.wallClockSeconds()));
    box.store("Coins", static_cast<double>(s.storedCoins() + s.GiftAmount));
    box.save();
    s.engine.trace.emit("results.gift", {{"amount", s.GiftAmount}});
    OpenShake(s, s.GiftButton, [&s] { openGift(s); });
    s.playEffect(s.game.sounds.drumSound, 7);
    return true;
}

}  // namespace

void SetUpGift(ResultsState& s) {
    if (!eng::isNumber(s.scores().retrieve("StartPres"))) {
        s.GiftRemaining = 0;
        s.GiftAmount = 200;  // the first gift ever
    } else {
        // A damaged time reads as 0, long ago: the gift is ready.
        const double since =
            static_cast<double>(s.engine.wallClockSeconds()) - game::StoredInRange(s.scores(), "StartPres");
        // A clock set back before the last gift waits at most one full period, not longer.
        const double remaining = kGiftPeriodSeconds - since;
        s.GiftRemaining = remaining > kGiftPeriodSeconds ? kGiftPeriodSeconds
                          : remaining < 0                ? 0
                                                         : static_cast<long>(remaining);
        s.GiftAmount = s.engine.random.between(50, 150);
    }
    s.GiftReady = s.GiftRemaining < 1;
    s.GiftCountdownText = game::NewEmbossedText(s.Screen.get(), "", 160, 96, 11, 270, eng::Align::Right);
    s.GiftCountdownText->name = "GiftCountdown";
    if (s.GiftReady) s.GiftCountdownText->alpha = 0;
}

void StartGiftCountdown(ResultsState& s) {
    s.live.add(s.GiftButton->addTapListener([&s](const eng::TapEvent&) { return onGiftTap(s); }));
    if (s.GiftRemaining < 1) return;
    s.giftCountdown = s.every(1000, static_cast<int>(s.GiftRemaining), [&s] { giftCountdownTick(s); });
}

void ShowReadyGift(ResultsState& s) {
    if (!s.GiftReady || !s.RewardsAllowed) return;
    growInGift(s);
    MoveOpponentAway(s);
}

}  // namespace frontend
