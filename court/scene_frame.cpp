/*
 * Gives court scenes their common skeleton: settings and empty groups first, then frame steps that
 * run before and after the scene's own, and finally the shutdown. Contacts of the ball with the
 * bottom racket are dealt with here, and other fresh contacts go back to the scene. The ended flag
 * joins the two ends: once it is set, contacts are dropped and a second stop does nothing.
 */
#include "court/scene_frame.h"

#include "court/ball.h"
#include "court/court_state.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "shell/stored_number.h"

namespace court {

void ReadCourtSettings(CourtState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    s.Roundtime = eng::asNumber(box.retrieve("Roundtime"));
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.CharacterPlay = game::StoredWholeNumber(box.retrieve("CharacterPlay"));
    s.opCharacter = game::StoredWholeNumber(box.retrieve("opCharacter"));
}

void NewSceneGroups(CourtState& s) {
    s.SceneGroup = eng::newGroup();
    s.SceneGroup->name = "SceneGroup";
    s.CourtGroup = eng::newGroup();
    s.CourtGroup->name = "CourtGroup";
    s.Ball = eng::newGroup();
}

void FrameStepsBefore(CourtState& s) {
    SideDrive(s.Bottom);
    SideRelaxAndFollow(s.Bottom);
    TopSpritesRelaxAndFollow(s);
    BallFrameStep(s);
}

void FrameStepsAfter(CourtState& s, const eng::ObjectPtr& topBody) {
    TiltRelax(s.Bottom);
    if (s.releaseSwing()) HitBounceStep(s);
    // Placing comes last, so the sprites show what the earlier steps changed in this same frame.
    PlaceSide(s, s.Bottom);
    PlaceTopSprites(s, topBody, s.releaseSwing());
}

std::shared_ptr<eng::Rect> NewTouchPad(CourtState& s, const char* name, double centreY) {
    auto pad = eng::newRect(s.SceneGroup.get(), 160, centreY, 2000, 2000);
    pad->name = name;
    pad->fill.color = {0.1, 0.1, 0.1, 1};
    pad->alpha = 0.01;
    return pad;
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

eng::ObjectPtr HandleRacketContact(CourtState& s, const eng::CollisionEvent& e) {
    if (s.ended || !e.object1 || !e.object2) return nullptr;
    eng::ObjectPtr other;
    if (e.object1->name == "ball") other = e.object2;
    else if (e.object2->name == "ball") other = e.object1;
    else return nullptr;
    const bool racket = other->name == "player";
    // Handled before the test for a ball in play, so the side still learns that the ball left its
    // racket when the point ended during the contact.
    if (e.phase == eng::CollisionPhase::Ended) {
        if (racket) OnRacketContactEnded(s.Bottom);
        return nullptr;
    }
    if (!BallAvailable(s)) return nullptr;
    if (racket) {
        OnRacketContact(s, s.Bottom);
        return nullptr;
    }
    return other;
}

bool StopCourtScene(CourtState& s) {
    if (s.ended) return false;
    s.ended = true;
    s.collisionListener.cancel();
    s.frameListener.cancel();
    s.touchListener.cancel();
    // Covers just the handles put in these lists. Timers and tweens held by the scope alone, such
    // as the wait in FinishPoint, go when the scope is cancelled.
    for (auto& h : s.Transitions) h.cancel();
    s.Transitions.clear();
    for (auto& h : s.CameraTweens) h.cancel();
    for (auto& h : s.Timers) h.cancel();
    s.Timers.clear();
    return true;
}

}  // namespace court
