/*
 * Opens, runs and closes a court scene around the shared court state. OpenCourt comes first,
 * because it makes the groups, settings and physics world that later build steps use;
 * BuildPlainCourt and FinishCourt follow. In play, a scene's own frame work sits between
 * FrameStepsBefore and FrameStepsAfter, and collision events pass through HandleRacketContact,
 * which deals with the racket and hands other objects back. StopCourtScene ends it once by
 * cancelling the listeners and what the scene holds.
 */
#include "court/court_frame.h"

#include <cmath>

#include "court/ball.h"
#include "court/camera.h"
#include "court/aimed_return.h"
#include "court/court_look.h"
#include "court/court_state.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/stored_settings.h"
#include "shell/voices.h"

namespace court {

namespace {

void readCourtSettings(CourtContext& c) {
    auto& box = c.scores();
    c.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    c.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    c.Roundtime = game::StoredInRange(box, "Roundtime");
    c.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    c.CharacterPlay = game::StoredWhole(box, "CharacterPlay");
    c.opCharacter = game::StoredWhole(box, "opCharacter");
}

void buildSceneGroups(CourtContext& c, CourtBall& ball) {
    c.game.AllowInitAd = false;
    c.SceneGroup = eng::newGroup();
    c.SceneGroup->name = "SceneGroup";
    c.CourtGroup = eng::newGroup();
    c.CourtGroup->name = "CourtGroup";
    // Left without a parent here; BuildBall inserts it into CourtGroup after the shadow.
    ball.Ball = eng::newGroup();
}

}  // namespace

void OpenCourt(CourtPlay& s, FirstServe serve) {
    buildSceneGroups(s, s);
    readCourtSettings(s);
    const bool even = std::fmod(s.game.Round, 2) == 0;
    // Round 4 gives server 2 under ByRound; round 3, or Bottom in any round, gives 1.
    s.Server = serve == FirstServe::ByRound && even ? 2 : 1;
    s.ReturnOfServe = s.Server == 2;
    s.world = std::make_unique<eng::PhysicsWorld>(s.engine);
}

void BuildPlainCourt(CourtState& s) {
    game::HideAds(s.game);
    RotateCourt(s, s);
    s.SceneGroup->insert(s.CourtGroup);
    BuildBackdropAndShapes(s, s);
    BuildHalfFlash(s, s);
    BuildBarriersAndWalls(s, s);
}

std::shared_ptr<eng::Rect> NewTouchPad(CourtContext& c, const char* name, double centreY) {
    auto pad = eng::newRect(c.SceneGroup.get(), 160, centreY, 2000, 2000);
    pad->name = name;
    pad->fill.color = {0.1, 0.1, 0.1, 1};
    pad->alpha = 0.01;
    return pad;
}

void FinishCourt(CourtContext& c, CourtLook& look) {
    look.FadeIn = eng::newRect(c.SceneGroup.get(), 160, 240, 1000, 1000);
    look.FadeIn->name = "FadeIn";
    look.FadeIn->fill.color = {1, 1, 1, 1};
    eng::TweenParams fade;
    fade.alpha = 0;
    fade.time = 300;
    fade.delay = 200;
    c.tween(look.FadeIn, fade);

    if (c.engine.services) c.engine.services->system().setNavigationBar("immersiveSticky");
    BuildStadium(c, look);
}

void PlayWhistle(CourtContext& c) { c.playEffect(c.game.sounds.whistleSound, 2); }

void AnnounceRoundZoom(CourtContext& c, CourtCamera& cam, std::function<void()> done) {
    const auto& calls = c.game.sounds.roundsound;
    const double r = c.game.Round;
    // Entry 0 is not used, and a round past the end of the table gets no call; the zoom still
    // runs, and with it done.
    if (r >= 1 && r < static_cast<double>(calls.size())) c.playEffect(calls[static_cast<size_t>(r)], 3);
    eng::TweenParams p = CameraPose(0.7, 0, 2000);
    // Without a rotation target the zoom leaves the court's turn as it is instead of pulling it to
    // 0.
    p.rotation.reset();
    p.onComplete = std::move(done);
    cam.CameraTweens[1] = c.tween(c.CourtGroup, p);
}

void WhistleAndZoomToPlay(CourtContext& c, CourtCamera& cam, std::function<void()> done) {
    PlayWhistle(c);
    eng::TweenParams p = CameraPose(0.8, 0, 1000);
    p.rotation.reset();
    p.easing = eng::easing::outBounce;
    p.onComplete = std::move(done);
    // Held in slot 2, so a later MoveCamera, which cancels slot 1, does not cut it short.
    cam.CameraTweens[2] = c.tween(c.CourtGroup, p);
}

void RewindMatchMusic(CourtContext& c) {
    if (c.game.Round != 1) return;
    // A track index that names no track (music off in the menu) has nothing to rewind.
    if (auto track = game::MatchTrack(c.game, c.game.myMusic)) c.engine.audio->rewind(track);
}

// After the first round, a track already playing on channel 1 is left alone; a new start happens
// only when the channel is silent.
void StartMatchMusic(CourtContext& c) {
    if (!c.MusicOn) return;
    auto& audio = *c.engine.audio;
    audio.setVolume(1, 1);
    // A track index that names no track plays nothing.
    if (c.game.Round == 1 || !audio.isPlaying(1))
        game::PlayMusic(c.game, true, game::MatchTrack(c.game, c.game.myMusic), 1, -1, 0);
}

void FrameStepsBefore(CourtBall& ball, Side& bottom, ComputerSide& top) {
    SideDrive(bottom);
    SideRelaxAndFollow(bottom);
    TopSpritesRelaxAndFollow(top);
    BallFrameStep(ball);
}

void FrameStepsAfter(HitLook& hits, Side& bottom, ComputerSide& top) {
    TiltRelax(bottom);
    // One call serves both sides, so either side's hops setting is enough to run it. It comes
    // before both sprites are placed.
    if (bottom.tuning.hops || top.tuning.hops) HitBounceStep(hits);
    PlaceSide(hits, bottom);
    PlaceTopSprites(hits, top, top.Opponent.obj, top.tuning.hops);
}

bool StopCourtScene(CourtContext& c, CourtCamera& cam) {
    if (c.ended) return false;
    // Set before the teardown, so a second call returns false and HandleRacketContact ignores a
    // contact that still arrives.
    c.ended = true;
    c.collisionListener.cancel();
    c.frameListener.cancel();
    c.touchListener.cancel();
    CancelHeld(c, cam);
    return true;
}

// Covers the camera slots and the handles given to storeTimer or storeTransition. A timer from a
// bare after, such as the 30 ms launch in AimedReturn, is left to the scope instead.
void CancelHeld(CourtContext& c, CourtCamera& cam) {
    for (auto& h : c.Transitions) h.cancel();
    c.Transitions.clear();
    for (auto& h : cam.CameraTweens) h.cancel();
    for (auto& h : c.Timers) h.cancel();
    c.Timers.clear();
}

eng::ObjectPtr BallContact(const eng::CollisionEvent& e) {
    if (!e.object1 || !e.object2) return nullptr;
    if (e.object1->name == "ball") return e.object2;
    if (e.object2->name == "ball") return e.object1;
    return nullptr;
}

eng::ObjectPtr HandleRacketContact(CourtPlay& s, Side& bottom, const eng::CollisionEvent& e) {
    if (s.ended) return nullptr;
    const eng::ObjectPtr other = BallContact(e);
    if (!other) return nullptr;
    const bool racket = other->name == "player";
    // The end of a contact is handled before the availability test, so the bottom side learns that
    // the ball left its racket even if the ball went out of play meanwhile.
    if (e.phase == eng::CollisionPhase::Ended) {
        if (racket) OnRacketContactEnded(bottom);
        return nullptr;
    }
    if (!BallAvailable(s)) return nullptr;
    if (racket) {
        OnRacketContact(s, bottom);
        return nullptr;
    }
    return other;
}

}  // namespace court
