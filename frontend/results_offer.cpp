// The unlock offer: once a match is over and the balance reaches the price of the lowest-numbered
// locked character, a button offers it; opening it pays, unlocks and selects the character and
// shows it dancing in the reveal panel.
#include "frontend/results_parts.h"
#include "shell/button.h"
#include "shell/dance_sprite.h"
#include "shell/localized_image.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace frontend {

namespace {

// Key of a character's unlock flag, such as Character7 for 7; the bare key Character holds the
// selected one instead.
std::string flagKey(int n) { return "Character" + std::to_string(n); }

// The lowest-numbered locked character, or 0 when all are unlocked.
int lowestLocked(eng::Box& box) {
    // Counting upwards makes the first locked flag found the lowest, so one character at a time is
    // on offer.
    for (int n = 1; n <= game::kCharacterCount; ++n)
        if (!eng::asBool(box.retrieve(flagKey(n)))) return n;
    return 0;
}

// Pays for n and unlocks and selects it, re-checking that it is still locked and affordable.
bool payForUnlock(ResultsState& s, int n, int price) {
    auto& box = s.scores();
    const int coins = s.storedCoins();
    // The number is checked before its flag is looked up, and the balance is the one stored now,
    // not the one seen when the offer appeared.
    if (n < 1 || n > game::kCharacterCount || eng::asBool(box.retrieve(flagKey(n))) || coins < price) return false;
    // With 230 coins and a price of 200, 30 are left. Payment, unlock flag and selection go out in
    // the single save below, so none is saved without the others.
    box.store("Coins", static_cast<double>(coins - price));
    box.store(flagKey(n), true);
    box.store("Character", static_cast<double>(n));
    box.save();
    s.engine.trace.emit("results.unlock", {{"character", n}, {"price", price}});
    UnlockAchievementIfConnected(s, game::settings::AchCharacterUnlocked);
    if (n > 20) UnlockAchievementIfConnected(s, game::settings::AchSpecialUnlocked);
    // The new flag is already stored here, so unlocking the last locked character makes the search
    // return 0.
    if (lowestLocked(box) == 0) UnlockAchievementIfConnected(s, game::settings::AchAllUnlocked);
    return true;
}

// Fills the still hidden panel when the offer appears, so the tap only has to animate it.
// OfferCharacter must be set first, since it picks the dance sheet and the name.
void prepareReveal(ResultsState& s) {
    // OfferUnlock can run more than once in a visit; a second pass would add another pair of
    // dancers and another name.
    if (s.revealPrepared) return;
    s.revealPrepared = true;
    const int n = s.OfferCharacter;
    auto* panel = s.RevealPanel.get();
    for (int i = 0; i < 2; ++i) {
        auto sp = eng::newSprite(panel, game::DanceSheet(n), game::DanceSequences());
        sp->name = i == 0 ? "DancerShadow" : "Dancer";
        sp->x = i == 0 ? 165 : 160;
        sp->y = i == 0 ? 245 : 240;
        if (i == 0) sp->effect.brightness = -1;
        // Tiny and invisible until showReveal grows both sprites to half size.
        sp->xScale = sp->yScale = 0.01;
        sp->alpha = 0;
        sp->setSequence("jump");
        sp->play();
        s.Dancer[i] = sp;
    }
    s.DancerName = game::NewEmbossedText(panel, game::DisplayName(n) + " " + Tr(s, "Unlocked"), 160, 140, 15);
    s.DancerName->name = "DancerName";
    s.DancerName->fill.color = {1, 1, 102 / 255.0, 1};
}

// Starts from the dancer's position, so prepareReveal must have created the sprites. Each star
// gets two tweens at once: a short burst outwards, then a long fading drift.
void flyStars(ResultsState& s) {
    auto& rnd = s.engine.random;
    const double sx = s.Dancer[1]->x + 2, sy = s.Dancer[1]->y + 10;
    for (size_t i = 1; i <= s.Stars.size(); ++i) {
        const auto& star = s.Stars[i - 1];
        star->x = sx;
        star->y = sy;
        star->xScale = star->yScale = 0.01;
        // The delay staggers the stars: the first leaves within about 120 ms, the sixtieth after
        // about 1200 to 1300 ms.
        const double d = 20.0 * i + rnd.between(1, 100);
        eng::TweenParams out;
        out.time = 500;
        out.delay = d;
        out.alpha = 1;
        out.xScale = out.yScale = 1;
        // A direction of 0 leaves that axis unmoved, so some stars fly straight along one axis and
        // some stay at the centre.
        const int dx = rnd.between(-1, 1), dy = rnd.between(-1, 1);
        out.x = sx + dx * rnd.between(10, 50);
        out.y = sy + dy * rnd.between(10, 50);
        s.tween(star, std::move(out));
        eng::TweenParams drift;
        drift.time = rnd.between(3000, 7000);
        // The burst takes 500 ms from the same delay, so the drift takes over just as it ends.
        drift.delay = d + 500;
        drift.xScale = drift.yScale = 0.1;
        drift.alpha = 0;
        drift.rotation = rnd.between(-360, 360);
        const int ex = rnd.between(-1, 1), ey = rnd.between(-1, 1);
        drift.x = sx + ex * rnd.between(100, 150);
        drift.y = sy + ey * rnd.between(100, 150);
        drift.easing = eng::easing::outCirc;
        s.tween(star, std::move(drift));
    }
}

void showReveal(ResultsState& s, int n) {
    // Runs after the payment, so the counter shows the balance with the price already taken off.
    ShowCounter(s, s.storedCoins());
    eng::TweenParams panel;
    panel.time = 200;
    panel.xScale = panel.yScale = 1;
    panel.x = 0;
    // The screen group sits at -30, so 30 here brings the panel level with the display's top edge.
    panel.y = 30;
    panel.alpha = 1;
    panel.easing = eng::easing::outBack;
    s.tween(s.RevealPanel, std::move(panel));
    for (int i = 0; i < 2; ++i) {
        eng::TweenParams grow;
        grow.time = 500;
        // The dancers wait out the 200 ms in which the panel opens.
        grow.delay = 200;
        grow.xScale = grow.yScale = 0.5;
        grow.rotation = 0;
        grow.alpha = i == 0 ? 0.2 : 1;
        grow.easing = eng::easing::outBack;
        s.tween(s.Dancer[i], std::move(grow));
    }
    flyStars(s);
    if (s.MusicOn) {
        s.engine.audio->stop(1);
        // The restart is held in the live scope, so leaving within the three seconds cancels it
        // and no music starts over the next scene.
        s.after(3000, [&s] { game::PlayMusic(s.game, true, game::MatchTrack(s.game, s.game.myMusic), 1, -1, 1000); });
    }
    s.playEffect(s.game.sounds.winSound, 12);
    const char code = game::characters(n).Gender;
    // Only the codes m and f draw among the clip numbers; any other code uses clip 1.
    const int clip = code == 'm' || code == 'f' ? s.engine.random.between(1, 4) : 1;
    s.playEffect(game::PleasedVoice(s.game, n, clip), 6);
}

void unlockOfferedCharacter(ResultsState& s) {
    if (s.SoundOn) s.engine.audio->stop(10);
    s.CountUpLive = false;
    const int n = s.openingCharacter;
    if (!FinishOpeningUnlock(s)) {
        // The store changed under the offer: nothing was paid, so there is nothing to reveal.
        s.ContinueButton->alpha = 1;
        return;
    }
    showReveal(s, n);
}

bool onUnlockTap(ResultsState& s) {
    if (!s.unlockAllowTap || s.left) return true;
    s.unlockAllowTap = false;
    // From here on the unlock is owed: if the player leaves during the shake, FinishOpeningUnlock
    // still pays for it.
    s.unlockOpening = true;
    // Copies of the offer, because FindOfferCandidate may overwrite the originals before the
    // payment is made.
    s.openingCharacter = s.OfferCharacter;
    s.openingPrice = s.OfferPrice;
    s.engine.audio->fadeOut(15, 300);
    // The continue button is brought back by the reveal's own button, or at once if the payment is
    // refused.
    for (const eng::ObjectPtr& o : {eng::ObjectPtr(s.game.levelGroup), eng::ObjectPtr(s.ContinueButton)}) {
        if (!o) continue;
        eng::TweenParams fade;
        fade.time = 300;
        fade.alpha = 0;
        s.tween(o, std::move(fade));
    }
    s.unlockWobble.cancel();
    OpenShake(s, s.UnlockButton, [&s] { unlockOfferedCharacter(s); });
    s.playEffect(s.game.sounds.drumSound, 7);
    return true;
}

}  // namespace

// The price is kept even when the balance falls short, because the gift compares against it. At
// price 200 and balance 150 the character is 0; a gift of 60 makes 210, and the next call finds
// the offer.
void FindOfferCandidate(ResultsState& s) {
    auto& box = s.scores();
    const int n = lowestLocked(box);
    s.OfferPrice = n > 0 ? game::UnlockPrice(n) : 0;
    s.OfferCharacter = n > 0 && s.storedCoins() >= s.OfferPrice ? n : 0;
}

// Only raises a flag. A ready gift goes first, as both buttons occupy the same place on the
// screen.
void CheckOffer(ResultsState& s) {
    if (!s.GiftReady && s.RewardsAllowed && s.OfferCharacter > 0 && s.outcome.over) s.OfferPending = true;
}

void OfferUnlock(ResultsState& s) {
    // Searched again because a gift may have raised the balance since the build.
    FindOfferCandidate(s);
    if (s.OfferCharacter <= 0) return;
    // Without this a repeated offer would leave the earlier wobble timer running beside the new
    // one.
    s.unlockWobble.cancel();
    s.unlockWobble = GrowInAndWobble(s, s.UnlockButton);
    MoveOpponentAway(s);
    prepareReveal(s);
}

bool FinishOpeningUnlock(ResultsState& s) {
    if (!s.unlockOpening) return false;
    // Cleared before paying, so one tap leads to one payment attempt at most, whether the
    // animation's end, LeaveResults or the scene's unloading gets here first.
    s.unlockOpening = false;
    return payForUnlock(s, s.openingCharacter, s.openingPrice);
}

// Needs FindOfferCandidate to have run, since the price chooses the picture; any price but 2000
// gets the 200 one. The gift button's listener is added later, by StartGiftCountdown.
void BuildUnlockAndGiftButtons(ResultsState& s) {
    const char* picture = s.OfferPrice == 2000 ? "images/butcharacter2000.png" : "images/butcharacter200.png";
    s.UnlockButton = eng::newImage(s.Screen.get(), picture, 255, 220, 70, 70);
    s.UnlockButton->name = "UnlockButton";
    s.GiftButton = eng::newImage(s.Screen.get(), "images/butpresent.png", 255, 220, 70, 70);
    s.GiftButton->name = "GiftButton";
    for (const auto& b : {s.UnlockButton, s.GiftButton}) {
        b->alpha = 0;
        b->xScale = b->yScale = 0.1;
    }
    s.live.add(s.UnlockButton->addTapListener([&s](const eng::TapEvent&) { return onUnlockTap(s); }));
}

void BuildRevealPanel(ResultsState& s) {
    s.RevealPanel = eng::newGroup(s.Screen.get());
    s.RevealPanel->name = "RevealPanel";
    s.RevealPanel->x = 255;
    // Starts as a speck near the unlock button, so the reveal seems to grow out of it.
    s.RevealPanel->y = 190;
    s.RevealPanel->alpha = 0;
    s.RevealPanel->xScale = s.RevealPanel->yScale = 0.01;
    auto* panel = s.RevealPanel.get();
    eng::newRect(panel, 160, 240, 400, 800)->fill.color = {0, 150 / 255.0, 1, 1};
    eng::newImage(panel, "images/fire.png", 160, 240, 400, 600);
    for (int i = 0; i < 60; ++i) {
        // Parked far off the picture until flyStars moves them to the dancer.
        s.Stars.push_back(eng::newImage(panel, "images/star.png", -1000, -1000, 35, 35));
        s.Stars.back()->name = "Star";
    }
    s.RevealContinue = eng::newImage(panel, game::LocalizedImage(s.scores(), "butcontinue.png"), 160, 360, 160, 40);
    s.RevealContinue->name = "RevealContinue";
    game::ButtonOptions box;
    box.halfWidth = 100;
    box.halfHeight = 30;
    // Closes the panel without leaving: the results screen is still there, and its continue button
    // leads on.
    s.live.add(game::AttachButton(s.game, s.RevealContinue, box, [&s] {
        eng::TweenParams fade;
        fade.time = 300;
        fade.alpha = 0;
        s.tween(s.RevealPanel, std::move(fade));
        s.ContinueButton->alpha = 1;
    }));
    s.BurstLayer = eng::newGroup(s.Screen.get());
    s.BurstLayer->name = "BurstLayer";
}

}  // namespace frontend
