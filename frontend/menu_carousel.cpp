/*
 * Runs the character strip as a small state machine driven by touches and frames. A touch on the
 * swipe area drags the strip and records its last speed; the release sets gliding, and GlideStep
 * then slows the strip frame by frame, picks the nearest slot and hands it to SettleOnSlot, which
 * stores the choice or offers the unlock. An unlock button leads to OnUnlock, which ends in the
 * same look as settling on an open character. All steps share the CarouselState in MenuState.
 * BuildCarousel has to run before ResetCarousel, which works on the objects it creates.
 */
#include "frontend/menu_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/services.h"
#include "shell/button.h"
#include "frontend/menu_home.h"
#include "shell/embossed_text.h"
#include "frontend/turning_rays.h"
#include "shell/build_settings.h"
#include "shell/dance_sprite.h"
#include "shell/roster.h"
#include "shell/translations.h"
#include "shell/voices.h"
#include "shell/stored_settings.h"

namespace frontend {

namespace {

constexpr double kSlotWidth = 120;
constexpr double kAreaOffset = 1900;  // the swipe area stands this far right of the strip
constexpr double kMaxSpeed = 20;      // points per frame at the release

// Slot 0, the random one, puts the strip at 120, character 1 at 0 and character 2 at -120.
double stripXFor(int slot) { return (slot - 1) * -kSlotWidth; }
// Added to stripXFor(n) this gives 154 for every character, so the selected sprite stands at the
// same place in the panel.
double spriteX(int n) { return 154 + (n - 1) * kSlotWidth; }
constexpr double kSpriteY = 179;

// The number is part of the key: "Character7" holds the unlock flag of character 7, while plain
// "Character" holds the chosen slot.
bool unlocked(MenuState& m, int n) { return eng::asBool(m.scores().retrieve("Character" + std::to_string(n))); }
int storedCharacter(MenuState& m) {
    return game::StoredWhole(m.scores(), "Character");
}

eng::TweenParams fade(double alpha, double time, double delay = 0) {
    eng::TweenParams p;
    p.alpha = alpha;
    p.time = time;
    p.delay = delay;
    return p;
}

// Drops the object's running tweens first, so an earlier fade cannot keep pulling alpha towards
// its old target.
void fadeTo(MenuState& m, const eng::ObjectPtr& obj, double alpha, double time, double delay = 0) {
    m.engine.tweens.cancelAll(obj.get());
    m.tween(obj, fade(alpha, time, delay));
}

// Withdraws the offer at once, before the fade has ended, so the buttons' enabled test refuses a
// press while they are still visible. A time of 0 sets the alphas directly, without a tween.
void hideUnlock(MenuState& m, double time) {
    CarouselState& c = m.carousel;
    c.offeredUnlock = 0;
    for (int b = 1; b <= 2; ++b) {
        if (time > 0)
            fadeTo(m, c.UnlockButtons[b], 0, time);
        else
            c.UnlockButtons[b]->alpha = 0;
    }
    if (time > 0)
        fadeTo(m, c.Padlock, 0, time);
    else
        c.Padlock->alpha = 0;
}

// A slot's sprite and shadow to a scale, the shadow offset from the sprite, in one sequence.
void lookOf(MenuState& m, int n, double scale, double offset, double delay, std::optional<std::string> sequence) {
    CarouselState& c = m.carousel;
    for (const auto& s : {c.SlotSprites[n], c.SlotShadows[n]}) {
        m.engine.tweens.cancelAll(s.get());
        eng::TweenParams p;
        p.xScale = p.yScale = scale;
        p.time = 150;
        p.delay = delay;
        p.easing = eng::easing::outBack;
        // Only the shadow moves; the sprite keeps its place, and the growing gap makes a larger
        // figure seem to stand higher.
        if (s == c.SlotShadows[n]) {
            p.x = spriteX(n) + offset;
            p.y = kSpriteY + offset;
        }
        m.tween(s, p);
        // A locked character in the centre passes no sequence: it keeps the one it has and only
        // changes size.
        if (sequence) s->setSequence(*sequence);
        s->restart();
    }
}

// Undoes what the start of a drag did to the ring and the rays. It is not called for a locked
// character, so there the ring stays small and the rays stay hidden behind the padlock.
void restoreCentre(MenuState& m) {
    CarouselState& c = m.carousel;
    // The shrink may still be running after a quick flick and would work against the growth
    // started below.
    c.RingShrink.cancel();
    eng::TweenParams ring;
    ring.xScale = ring.yScale = 1;
    ring.time = 250;
    ring.easing = eng::easing::outBack;
    m.tween(c.CarouselRing, ring);
    const auto& rays = c.rays->image();
    m.engine.tweens.cancelAll(rays.get());
    eng::TweenParams r = fade(0.5, 500);
    r.xScale = r.yScale = 1;
    m.tween(rays, r);
    m.engine.tweens.cancelAll(c.CarouselFlash.get());
    // Two tweens in a row: up to 0.3 in 100 ms, then back to 0 after a delay of the same 100 ms.
    // fadeTo would not do here, since its second call would cancel the first fade.
    m.tween(c.CarouselFlash, fade(0.3, 100));
    m.tween(c.CarouselFlash, fade(0, 100, 100));
}

void CelebrateCharacter(MenuState& m, int n) {
    CarouselState& c = m.carousel;
    if (m.SoundOn) {
        eng::Audio& audio = *m.engine.audio;
        // Both channels are freed first, so a quick second choice cuts off the sounds of the one
        // before.
        audio.stop(5);
        audio.stop(6);
        game::PlayEffect(m.game, true, m.game.sounds.whooshSound, 5);
        int k = 1;
        const char code = game::characters(n).Gender;
        if (code == 'm' || code == 'f') {
            int& index = code == 'm' ? c.voiceIndexM : c.voiceIndexF;
            k = index;
            index = index % 4 + 1;
        }
        game::PlayEffect(m.game, true, game::PleasedVoice(m.game, n, k), 6);
    }
    eng::Random& random = m.engine.random;
    const auto& sprite = c.SlotSprites[n];
    // The same images serve every burst. Cancelling their tweens and resetting place, scale and
    // alpha lets a new burst begin while the last one is still flying.
    for (const auto& fire : c.FireParticles) {
        m.engine.tweens.cancelAll(fire.get());
        fire->x = sprite->x + 2;
        fire->y = sprite->y + 10;
        fire->xScale = fire->yScale = 1;
        fire->alpha = 1;
        eng::TweenParams p;
        p.time = random.between(1200, 1500);
        p.easing = eng::easing::outCirc;
        p.xScale = p.yScale = 0.1;
        p.alpha = 0;
        // a and b give the direction, d and e the distance: a = -1 with b = 0 flies 50 to 80
        // points straight left, and 0 for both leaves the particle shrinking in place.
        const int a = random.between(-1, 1), b = random.between(-1, 1);
        const int d = random.between(50, 80), e = random.between(50, 80);
        p.x = fire->x + a * d;
        p.y = fire->y + b * e;
        m.tween(fire, p);
    }
}

// Applies the slot that GlideStep has put in selectedSlot. A locked character changes nothing in
// the store, so "Character" keeps the last usable choice and ResetCarousel returns to that one.
void SettleOnSlot(MenuState& m) {
    CarouselState& c = m.carousel;
    const int s = c.selectedSlot, p = c.previousSlot;
    auto& box = m.scores();
    if (s == 0) {
        box.store("Character", 0.0);
        box.save();
        RebuildHomePreview(m, game::ChoosePlayCharacter(m.game));
        fadeTo(m, c.RandomLabel, 1, 100);
        hideUnlock(m, 100);
        restoreCentre(m);
    } else {
        fadeTo(m, c.RandomLabel, 0, 100);
    }
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        if (n != s) {
            lookOf(m, n, 0.25, 2, 50, "still");
            fadeTo(m, c.SlotLabels[n], 0, 100);
            continue;
        }
        fadeTo(m, c.SlotLabels[n], 1, 100);
        if (unlocked(m, n)) {
            // Coming to rest on the same slot again neither stores nor celebrates, but the look
            // below is still restored, because the touch had shrunk the ring and hidden the rays.
            // A stop on a locked slot counts as a change: going from 3 to a locked 8 and back
            // celebrates 3 again.
            if (s != p) {
                box.store("Character", static_cast<double>(s));
                box.store("CharacterPlay", static_cast<double>(s));
                box.save();
                CelebrateCharacter(m, s);
            }
            RebuildHomePreview(m, s);
            lookOf(m, n, 0.6, 5, 100, "jump");
            hideUnlock(m, 100);
            restoreCentre(m);
        } else {
            lookOf(m, n, 0.35, 3, 100, std::nullopt);
            // Characters above 20 get the second button, the one OnUnlock prices at 2000; the
            // others get the first, at 200. This split has to agree with game::UnlockPrice, or
            // OnUnlock refuses the purchase.
            const int button = s > 20 ? 2 : 1;
            fadeTo(m, c.Padlock, 1, 150, 100);
            fadeTo(m, c.UnlockButtons[button], 1, 150, 100);
            c.offeredUnlock = button;
        }
    }
    c.previousSlot = s;
}

void OnSwipeTouch(MenuState& m, const eng::TouchEvent& e) {
    CarouselState& c = m.carousel;
    switch (e.phase) {
        case eng::TouchPhase::Began: {
            // A second finger is ignored during a drag, and so is a touch that begins while a held
            // button has set swipeAllowed to false.
            if (!c.swipeAllowed || c.dragging) return;
            m.engine.input.setFocus(c.SwipeArea, e.id);
            c.dragging = true;
            c.gliding = false;
            c.snap.cancel();  // the finger catches the strip where it stands
            c.markX = c.SwipeArea->x;
            c.swipeSpeed = 0;
            c.lastTouchX = e.x;
            eng::TweenParams ring;
            ring.xScale = ring.yScale = 0.8;
            ring.time = 100;
            c.RingShrink.cancel();
            c.RingShrink = m.tween(c.CarouselRing, ring);
            const auto& rays = c.rays->image();
            m.engine.tweens.cancelAll(rays.get());
            eng::TweenParams r = fade(0, 250);
            r.xScale = r.yScale = 0.1;
            m.tween(rays, r);
            hideUnlock(m, 100);
            return;
        }
        case eng::TouchPhase::Moved:
            if (!c.swipeAllowed || !c.dragging) return;
            // The position is worked out from where the area stood at the start of the touch, not
            // added up move by move. With markX 1900, a finger going from 200 to 170 puts the area
            // at 1870 and the strip at -30.
            c.SwipeArea->x = c.markX + (e.x - e.xStart);
            c.SlotStrip->x = c.SwipeArea->x - kAreaOffset;
            // The last move alone sets the speed, however many a frame brings.
            c.swipeSpeed = e.x - c.lastTouchX;
            c.lastTouchX = e.x;
            return;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Cancelled:
            // A touch the system takes away ends like a release: the strip glides and snaps.
            c.swipeSpeed = std::clamp(c.swipeSpeed, -kMaxSpeed, kMaxSpeed);
            // A tap without a move takes this path too: its speed is 0, so the next GlideStep
            // settles at once.
            c.gliding = true;
            c.dragging = false;
            return;
    }
}

// Called on every frame and returns at once unless a release has set gliding.
void GlideStep(MenuState& m) {
    CarouselState& c = m.carousel;
    if (!c.gliding) return;
    // Friction takes half a point per frame off the speed. From the maximum of 20 it is down to
    // 0.5 on the 39th frame and counts as slow, unless the strip passes a bound earlier.
    if (c.swipeSpeed > 0.5)
        c.swipeSpeed -= 0.5;
    else if (c.swipeSpeed < -0.5)
        c.swipeSpeed += 0.5;
    c.SlotStrip->x += c.swipeSpeed;
    c.SwipeArea->x = c.SlotStrip->x + kAreaOffset;
    const bool slow = c.swipeSpeed > -1 && c.swipeSpeed < 1;
    // The bounds are for the area; for the strip they mean -3850 to 50. Past either one the glide
    // ends whatever the speed, so a strong flick cannot carry the strip far out of sight.
    if (!slow && c.SwipeArea->x >= -1950 && c.SwipeArea->x <= 1950) return;
    c.gliding = false;
    // The nearest slot, less one: a strip at -250 gives k = 2, comes to rest at -240 and selects
    // slot 3. The clamp turns an overshoot at either end into the first or last slot.
    const int k = std::clamp(static_cast<int>(std::lround(-c.SlotStrip->x / kSlotWidth)), -1, game::kCharacterCount - 1);
    eng::TweenParams p;
    p.x = -kSlotWidth * k;
    p.time = 200;
    // The tween moves only the strip, so the area is brought back into line when it ends.
    p.onComplete = [&m] { m.carousel.SwipeArea->x = m.carousel.SlotStrip->x + kAreaOffset; };
    c.snap = m.tween(c.SlotStrip, p);
    // Must be set before SettleOnSlot, which reads it. The settling does not wait for the snap to
    // end.
    c.selectedSlot = k + 1;
    SettleOnSlot(m);
}

// Does nothing while the game services are not connected. The new flag has to be stored before the
// call, because the test for all characters reads the flags back from the store.
void unlockAchievements(MenuState& m, int s) {
    eng::GameServices& gs = m.engine.services->gameServices();
    if (!gs.isConnected()) return;
    m.scope.add(gs.unlockAchievement(game::settings::AchCharacterUnlocked));
    if (s > 20) m.scope.add(gs.unlockAchievement(game::settings::AchSpecialUnlocked));
    bool all = true;
    for (int n = 1; n <= game::kCharacterCount; ++n) all = all && unlocked(m, n);
    if (all) m.scope.add(gs.unlockAchievement(game::settings::AchAllUnlocked));
}

void OnUnlock(MenuState& m, int button) {
    CarouselState& c = m.carousel;
    if (m.SoundOn) {
        m.engine.audio->stop(4);
        game::PlayEffect(m.game, true, m.game.sounds.buttonSound, 4);
    }
    const int s = c.selectedSlot;
    const int price = button == 2 ? 2000 : 200;
    auto& box = m.scores();
    // The balance as stored now: another screen may have changed it since the menu was built.
    const double coins = game::StoredInRange(box, "Coins");
    // Everything is checked before anything is written: slot 0 has no character to sell, an open
    // character is not charged again, and the button's price must be the character's own. A
    // balance equal to the price is enough and leaves 0.
    if (s < 1 || s > game::kCharacterCount || unlocked(m, s) || coins < price || price != game::UnlockPrice(s)) return;
    c.offeredUnlock = 0;  // bought once: the fading buttons take no second press
    fadeTo(m, c.SlotLabels[s], 1, 100);
    box.store("Character", static_cast<double>(s));
    box.store("CharacterPlay", static_cast<double>(s));
    box.store("Character" + std::to_string(s), true);
    // The flag and the reduced balance are both set before the single save, so that save carries
    // the purchase together with its payment.
    box.store("Coins", coins - price);
    box.save();
    unlockAchievements(m, s);
    ShowCoins(m);
    // Called directly, because SettleOnSlot has already made this slot the previous one and
    // celebrates only on a change.
    CelebrateCharacter(m, s);
    RebuildHomePreview(m, s);
    // Lifts the -0.5 that buildSlots gave the locked character.
    c.SlotSprites[s]->effect.brightness = 0;
    lookOf(m, s, 0.6, 5, 100, "jump");
    hideUnlock(m, 100);
    restoreCentre(m);
}

void buildSlots(MenuState& m, int character) {
    CarouselState& c = m.carousel;
    eng::Group* strip = c.SlotStrip.get();
    c.RandomShadow = eng::newImage(strip, "images/random.png", 45, 205, 60, 60);
    c.RandomShadow->alpha = 0.2;
    c.RandomShadow->effect.brightness = -1;
    c.RandomImage = eng::newImage(strip, "images/random.png", 40, 200, 60, 60);
    c.RandomImage->name = "RandomSlot";
    c.RandomLabel = game::NewEmbossedText(strip, game::GetTranslation(m.code(), "Random"), 40, 245, 9, 80);
    c.RandomLabel->name = "RandomLabel";
    c.RandomLabel->alpha = character == 0 ? 1 : 0;
    m.labels.push_back({c.RandomLabel, "Random"});
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const bool selected = n == character, open = unlocked(m, n);
        const double scale = selected ? 0.6 : 0.25, offset = selected ? 5 : 2;
        const std::string sequence = selected ? "jump" : "still";
        // Makes the figure and its shadow from the same sheet and sequence, so they move alike; dx
        // is the shadow's shift to the right and down.
        auto make = [&](double dx) {
            auto s = eng::newSprite(strip, game::DanceSheet(n), game::DanceSequences());
            s->x = spriteX(n) + dx;
            s->y = kSpriteY + dx;
            s->xScale = s->yScale = scale;
            s->setSequence(sequence);
            s->play();
            return s;
        };
        // The shadow is created first, so the figure is drawn over it. Brightness -1 turns it into
        // a dark silhouette.
        c.SlotShadows[n] = make(offset);
        c.SlotShadows[n]->alpha = 0.2;
        c.SlotShadows[n]->effect.brightness = -1;
        c.SlotSprites[n] = make(0);
        c.SlotSprites[n]->name = "Slot" + std::to_string(n);
        c.SlotSprites[n]->effect.brightness = open ? 0 : -0.5;
        c.SlotLabels[n] = game::NewEmbossedText(strip, game::DisplayName(n), 160 + (n - 1) * kSlotWidth, 245, 9, 80);
        c.SlotLabels[n]->name = "SlotLabel" + std::to_string(n);
        c.SlotLabels[n]->alpha = selected ? 1 : 0;
    }
    // Parked far outside the view until the first celebration. Being added last, they are drawn
    // over the slots.
    for (int i = 0; i < 20; ++i) c.FireParticles.push_back(eng::newImage(strip, "images/fire.png", -1000, -1000, 60, 60));
}

}  // namespace

// Children added later lie above earlier ones, so the order here matters: the strip goes over the
// ring and the rays, and the padlock and unlock buttons go over the swipe area and the flash.
void BuildCarousel(MenuState& m) {
    CarouselState& c = m.carousel;
    eng::Group* panel = m.CharactersPanel.get();
    const int character = storedCharacter(m);
    // Both start at the stored slot, so a first drag that ends where it began does not celebrate.
    c.selectedSlot = c.previousSlot = character;

    eng::newImage(panel, "images/back3.png", 160, 200, 155, 155);
    c.CarouselRing = eng::newImage(panel, "images/back2.png", 160, 200, 170, 170);
    c.CarouselRing->name = "CarouselRing";
    eng::newImage(panel, "images/back.png", 160, 200, 140, 140);
    c.rays = std::make_unique<TurningRays>(m.engine, panel, 160, 200, 170);
    c.rays->image()->name = "CarouselRays";

    c.SlotStrip = eng::newGroup(panel);
    c.SlotStrip->name = "SlotStrip";
    c.SlotStrip->x = stripXFor(character);
    buildSlots(m, character);

    // The width keeps the area under the finger at both ends: with slot 0 selected it reaches from
    // -480 to 4520, with slot 30 from -4080 to 920, and both cover 0 to 320.
    c.SwipeArea = eng::newRect(panel, c.SlotStrip->x + kAreaOffset, 160, 5000, 1000);
    c.SwipeArea->name = "SwipeArea";
    c.SwipeArea->alpha = 0.01;  // not drawn to the eye, but it takes touches
    m.scope.add(c.SwipeArea->addTouchListener([&m](const eng::TouchEvent& e) {
        OnSwipeTouch(m, e);
        return true;
    }));
    c.CarouselFlash = eng::newRect(panel, 160, 240, 600, 800);
    c.CarouselFlash->name = "CarouselFlash";
    c.CarouselFlash->alpha = 0;
    c.Padlock = eng::newImage(panel, "images/padlock.png", 160, 205, 50, 50);
    c.Padlock->name = "Padlock";
    c.Padlock->alpha = 0;
    for (int b = 1; b <= 2; ++b) {
        auto image = eng::newImage(panel, "images/butunlock" + std::to_string(b) + ".png", 160, 320, 110, 50);
        image->name = "Unlock" + std::to_string(b);
        image->alpha = 0;
        c.UnlockButtons[b] = image;
        game::ButtonOptions spec;
        spec.clickChannel = 0;  // its own click, on channel 4
        // Both buttons stay in the panel with alpha 0, so this test, not their visibility, decides
        // whether a press counts.
        spec.enabled = [&m, b] { return !m.carousel.dragging && m.carousel.offeredUnlock == b; };
        // A press held on the button must not start a drag of the strip beneath it.
        spec.onHeld = [&m](bool held) { m.carousel.swipeAllowed = !held; };
        m.button(image, std::move(spec), [&m, b] { OnUnlock(m, b); });
    }
    m.GlideStep = m.scope.add(m.engine.frames.add([&m](const eng::FrameEvent&) { GlideStep(m); }));
}

// Places everything directly instead of animating it. The glide and the snap are stopped first, or
// they would move the strip again after it has been placed.
void ResetCarousel(MenuState& m) {
    CarouselState& c = m.carousel;
    const int character = storedCharacter(m);
    c.gliding = false;
    c.snap.cancel();
    c.SlotStrip->x = stripXFor(character);
    c.SwipeArea->x = c.SlotStrip->x + kAreaOffset;
    hideUnlock(m, 0);
    m.engine.tweens.cancelAll(c.RandomLabel.get());
    c.RandomLabel->alpha = character == 0 ? 1 : 0;
    for (int n = 1; n <= game::kCharacterCount; ++n) {
        const bool chosen = n == character;
        const double scale = chosen ? 0.6 : 0.25, offset = chosen ? 5 : 2;
        for (const auto& s : {c.SlotSprites[n], c.SlotShadows[n]}) {
            // A scale tween left running would overwrite the size set on the next line.
            m.engine.tweens.cancelAll(s.get());
            s->xScale = s->yScale = scale;
            s->setSequence(chosen ? "jump" : "still");
            s->restart();
        }
        c.SlotShadows[n]->x = spriteX(n) + offset;
        c.SlotShadows[n]->y = kSpriteY + offset;
        m.engine.tweens.cancelAll(c.SlotLabels[n].get());
        c.SlotLabels[n]->alpha = chosen ? 1 : 0;
    }
}

}  // namespace frontend
