/*
 * Shows and sounds a hit through the scene's shared state. The pop, the flash and the shake start
 * all their tweens at once and rely on delays to put them in order, so a changed duration also
 * means changing the delays after it.
 */
#include "court/hit_effects.h"

#include "court/ball_trail.h"
#include "court/court_state.h"
#include "shell/voices.h"

namespace court {

void HitPop(CourtState& s, const std::shared_ptr<eng::Sprite>& sprite, int lo, int hi) {
    // The random percentage becomes a scale, so 65 gives 0.65.
    const double scale = s.rand(lo, hi) / 100.0;
    eng::TweenParams up;
    up.xScale = scale;
    up.yScale = scale;
    up.time = 150;
    up.easing = eng::easing::outBounce;
    s.tween(sprite, up);
    eng::TweenParams back;
    back.xScale = 0.5;
    back.yScale = 0.5;
    back.time = 150;
    back.delay = 150;
    s.tween(sprite, back);
}

void BuildHitFlash(CourtState& s) {
    s.HitFlash = eng::newRect(s.SceneGroup.get(), 160, 240, 1000, 1000);
    s.HitFlash->name = "HitFlash";
    s.HitFlash->fill.color = {1, 1, 1, 1};
    s.HitFlash->alpha = 0;
}

void FlashHit(CourtState& s, double peak) {
    eng::TweenParams on;
    on.alpha = peak;
    on.time = 30;
    s.tween(s.HitFlash, on);
    eng::TweenParams off;
    off.alpha = 0;
    off.time = 30;
    off.delay = 30;
    s.tween(s.HitFlash, off);
}

void HitShake(CourtState& s) {
    struct Step {
        int sign;
        double time, delay;
    };
    // Each delay is the sum of the times before it, 20 + 40 + 40 + 40 + 40 = 180 for the last.
    // That step brings y back to 0 at 200 ms, whatever the random offsets were.
    constexpr Step steps[] = {{-1, 20, 0}, {1, 40, 20}, {-1, 40, 60}, {1, 40, 100}, {-1, 40, 140}, {0, 20, 180}};
    for (const auto& st : steps) {
        eng::TweenParams p;
        p.y = st.sign == 0 ? 0.0 : st.sign * s.rand(3, 7);
        p.time = st.time;
        p.delay = st.delay;
        s.tween(s.SceneGroup, p);
    }
}

void TrailAndWhoosh(CourtState& s, double whooshAbove) {
    // An empty function would throw when called, so it is tested first.
    if (s.specialTrail && s.specialTrail()) return;
    if (s.RallySpeed > whooshAbove) {
        game::PlayEffect(s.game, s.SoundOn, s.game.sounds.whooshSound, 5);
        SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    } else {
        SetTrail(s, 0, 1, 1, 1);
    }
}

void HitSounds(CourtState& s, int character, int voiceChannel, bool alwaysCharacterVoice) {
    if (!s.SoundOn) return;
    auto& audio = *s.engine.audio;
    audio.stop(voiceChannel);
    audio.stop(7);
    audio.setVolume(voiceChannel, 0.9);
    const eng::Sound voice =
        alwaysCharacterVoice ? game::CharacterHitVoice(s.game, character) : game::HitVoice(s.game, character);
    game::PlayEffect(s.game, true, voice, voiceChannel);
    const auto& balls = s.game.sounds.ballSound;
    const int k = s.rand(1, 3);
    // Entry 0 is never played, and a list with fewer than four entries gives no ball sound for a
    // missing number.
    if (k < static_cast<int>(balls.size())) game::PlayEffect(s.game, true, balls[k], 7);
}

}  // namespace court
