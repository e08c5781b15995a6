/*
 * Assembles the practice court and routes its events. BuildPractice fills the PracticeState once
 * for a new scene and registers the touch, frame and collision listeners that drive the course
 * from then on. On a frame, the computer's own step runs between the two halves of the shared
 * court steps. A collision goes first to the shared racket handling and, if that hands back a
 * body, to the handler for that body's name. The two point zones report to the course rather than
 * to a score.
 */
#include "tutorial/practice_scene.h"

#include "court/aimed_return.h"
#include "court/ball.h"
#include "court/camera.h"
#include "court/court_look.h"
#include "court/court_scene.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/court_frame.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "tutorial/course_guides.h"
#include "tutorial/course_steps.h"
#include "tutorial/practice_opponent.h"
#include "tutorial/practice_player.h"

namespace tutorial {

namespace {

// The pop-up is built as on every court but never shown: nothing is scored in the course.
const court::TopScoreImages kTopScoreImages{
    "scoreca.png", "scorecm.png", {"scorec0.png", "scorec1.png", "scorec2.png", "scorec3.png"}};

// The order matters: the tunings are in place before the bodies are built, and the player's build
// creates the touch pad to which the touch listener is then attached. The listeners hold s by
// reference, so they must not outlive it.
void BuildPractice(PracticeState& s) {
    game::Game& g = s.game;

    court::OpenCourt(s, court::FirstServe::Bottom);
    s.Difficulty = 2;  // the practice's own, whatever the setting
    s.Bottom.tuning = s.Tuning.player;
    s.Top.tuning = s.Tuning.computer;

    court::BuildPlainCourt(s);
    court::BuildBall(s, s, 240, 360);

    BuildPracticePlayer(s);
    BuildPracticeOpponent(s);
    s.touchListener = s.keep(
        s.Bottom.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return OnPracticeTouch(s, e); }));
    s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));

    court::BuildScorePopup(s, s, kTopScoreImages);
    court::BuildHitFlash(s, s);
    court::BuildAimPoints(s, s.Top);
    s.collisionListener =
        s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));
    court::BuildScoreboard(s, s);

    // No intro: the court bounces from the start view into the play view while bubble 1 shows.
    court::SetCamera(s, 0.5);
    eng::TweenParams zoom = court::CameraPose(0.8, 0, 2000);
    zoom.easing = eng::easing::outBounce;
    s.CameraTweens[2] = s.tween(s.CourtGroup, zoom);
    SchedulePracticeMusic(s);
    BuildCourseGuides(s);
    BuildContinueButton(s);

    court::FinishCourt(s, s);
    g.backFunc = [] {};  // the course cannot be left before its end

    s.engine.trace.emit("tutorial.build", {{"control", s.releaseSwing() ? "" : "x"}, {"court", s.Court}});
}

}  // namespace

using PracticeScene = court::CourtScene<PracticeState>;

std::unique_ptr<eng::Scene> makePracticeScene(game::Game& game, bool contactHit) {
    return std::make_unique<PracticeScene>(game, contactHit, BuildPractice);
}

PracticeState* PracticeStateOf(eng::Scene* scene) { return PracticeScene::StateOf(scene); }

// The start spot is looked up again on every running frame, so a change of TutStep takes effect on
// the next one.
void OnFrame(PracticeState& s) {
    if (s.ended) return;
    court::FrameStepsBefore(s, s.Bottom, s.Top);
    court::StartPositionStep(s, s, s.Bottom, s.Top.Opponent.obj, 160, 60, StartSpot(s.TutStep));
    PracticeOpponentFrame(s);
    court::FrameStepsAfter(s, s.Bottom, s.Top);
}

void OnCollision(PracticeState& s, const eng::CollisionEvent& e) {
    // A null result ends the handling here; a body whose name is not in the chain below is
    // ignored.
    const eng::ObjectPtr other = court::HandleRacketContact(s, s.Bottom, e);
    if (!other) return;
    const std::string& name = other->name;
    if (name == "opp") OnPracticeOpponentContact(s);
    else if (name == "wall") court::OnWallContact(s, s, other);
    else if (name == "target1") OnCoursePointWon(s);
    else if (name == "target2") OnCoursePointLost(s);
}

}  // namespace tutorial
