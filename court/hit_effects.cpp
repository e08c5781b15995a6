/*
 * Gives a connecting hit its look and its sound. The movements are pairs or chains of tweens
 * started together on one object, each later one held back by a delay that matches the end of the
 * one before, so a changed time needs the following delays changed with it.
 */
#include "court/hit_effects.h"

#include "court/ball_trail.h"
#include "shell/voices.h"

namespace court {

void HitPop(CourtContext& c, const std::shared_ptr<eng::Sprite>& sprite, int lo, int hi) {
    const double scale = c.rand(lo, hi) / 100.0;
    eng::TweenParams up;
    up.xScale = scale;
    up.yScale = scale;
    up.time = 150;
    up.easing = eng::easing::outBounce;
    c.tween(sprite, up);
    eng::TweenParams back;
    back.xScale = 0.5;
    back.yScale = 0.5;
    back.time = 150;
    // Equal to the first tween's time, so the shrink starts just as the bounce ends and the whole
    // pop takes 300 ms.
    back.delay = 150;
    c.tween(sprite, back);
}

void BuildHitFlash(CourtContext& c, HitLook& look) {
    look.HitFlash = eng::newRect(c.SceneGroup.get(), 160, 240, 1000, 1000);
    look.HitFlash->name = "HitFlash";
    look.HitFlash->fill.color = {1, 1, 1, 1};
    look.HitFlash->alpha = 0;
}

void FlashHit(CourtContext& c, HitLook& look, double peak) {
    eng::TweenParams on;
    on.alpha = peak;
    on.time = 30;
    c.tween(look.HitFlash, on);
    eng::TweenParams off;
    off.alpha = 0;
    off.time = 30;
    off.delay = 30;
    c.tween(look.HitFlash, off);
}

void HitShake(CourtContext& c) {
    struct Step {
        int sign;
        double time, delay;
    };
    // Each delay is the sum of the times before it: 20, then 20 + 40 = 60, and so on. The last
    // step has sign 0 and brings y back to 0 at 200 ms; without it the scene would stay shifted.
    constexpr Step steps[] = {{-1, 20, 0}, {1, 40, 20}, {-1, 40, 60}, {1, 40, 100}, {-1, 40, 140}, {0, 20, 180}};
    for (const auto& st : steps) {
        eng::TweenParams p;
        p.y = st.sign == 0 ? 0.0 : st.sign * c.rand(3, 7);
        p.time = st.time;
        p.delay = st.delay;
        c.tween(c.SceneGroup, p);
    }
}

void TrailAndWhoosh(CourtContext& c, CourtBall& ball, double whooshAbove) {
    // A scene hook that returns true takes over the whoosh as well as the trail.
    if (c.specialTrail && c.specialTrail()) return;
    if (ball.RallySpeed > whooshAbove) {
        c.playEffect(c.game.sounds.whooshSound, 5);
        SetTrail(ball, ball.TrailRate / 30, 1, 1, 1);
    } else {
        SetTrail(ball, 0, 1, 1, 1);
    }
}

void HitSounds(CourtContext& c, int character, int voiceChannel, bool alwaysCharacterVoice) {
    if (!c.SoundOn) return;
    auto& audio = *c.engine.audio;
    audio.stop(voiceChannel);
    audio.stop(7);
    audio.setVolume(voiceChannel, 0.9);
    const eng::Sound voice =
        alwaysCharacterVoice ? game::CharacterHitVoice(c.game, character) : game::HitVoice(c.game, character);
    game::PlayEffect(c.game, true, voice, voiceChannel);
    const auto& balls = c.game.sounds.ballSound;
    const int k = c.rand(1, 3);
    // Index 0 is not drawn, and a draw past the end of the list leaves the hit without a ball
    // sound.
    if (k < static_cast<int>(balls.size())) game::PlayEffect(c.game, true, balls[k], 7);
}

}  // namespace court
