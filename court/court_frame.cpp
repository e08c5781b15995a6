#include "court/court_frame.h"

#include "court/camera.h"
#include "court/court_state.h"
#include "shell/voices.h"

namespace court {

void BuildSceneGroups(CourtState& s) {
    s.game.AllowInitAd = false;
    s.SceneGroup = eng::newGroup();
    s.SceneGroup->name = "SceneGroup";
    s.CourtGroup = eng::newGroup();
    s.CourtGroup->name = "CourtGroup";
    s.Ball = eng::newGroup();
}

void BuildFadeIn(CourtState& s) {
    s.FadeIn = eng::newRect(s.SceneGroup.get(), 160, 240, 1000, 1000);
    s.FadeIn->name = "FadeIn";
    s.FadeIn->fill.color = {1, 1, 1, 1};
    eng::TweenParams fade;
    fade.alpha = 0;
    fade.time = 300;
    fade.delay = 200;
    s.tween(s.FadeIn, fade);
}

void PlayWhistle(CourtState& s) { s.playEffect(s.game.sounds.whistleSound, 2); }

void AnnounceRoundZoom(CourtState& s, std::function<void()> done) {
    const auto& calls = s.game.sounds.roundsound;
    const double r = s.game.Round;
    if (r >= 1 && r < static_cast<double>(calls.size())) s.playEffect(calls[static_cast<size_t>(r)], 3);
    eng::TweenParams p = CameraPose(0.7, 0, 2000);
    p.rotation.reset();
    p.onComplete = std::move(done);
    s.CameraTweens[1] = s.tween(s.CourtGroup, p);
}

void WhistleAndZoomToPlay(CourtState& s, std::function<void()> done) {
    PlayWhistle(s);
    eng::TweenParams p = CameraPose(0.8, 0, 1000);
    p.rotation.reset();
    p.easing = eng::easing::outBounce;
    p.onComplete = std::move(done);
    s.CameraTweens[2] = s.tween(s.CourtGroup, p);
}

void StartMatchMusic(CourtState& s) {
    if (!s.MusicOn) return;
    auto& audio = *s.engine.audio;
    audio.setVolume(1, 1);
    // A track index that names no track plays nothing.
    if (s.game.Round == 1 || !audio.isPlaying(1))
        game::PlayMusic(s.game, true, game::MatchTrack(s.game, s.game.myMusic), 1, -1, 0);
}

void CancelHeld(CourtState& s) {
    for (auto& h : s.Transitions) h.cancel();
    s.Transitions.clear();
    for (auto& h : s.CameraTweens) h.cancel();
    for (auto& h : s.Timers) h.cancel();
    s.Timers.clear();
}

eng::ObjectPtr BallContact(const eng::CollisionEvent& e) {
    if (!e.object1 || !e.object2) return nullptr;
    if (e.object1->name == "ball") return e.object2;
    if (e.object2->name == "ball") return e.object1;
    return nullptr;
}

}  // namespace court
