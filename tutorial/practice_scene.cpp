#include "tutorial/practice_scene.h"

#include "court/aimed_return.h"
#include "court/ball.h"
#include "court/camera.h"
#include "court/court_look.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/stored_number.h"
#include "tutorial/course_guides.h"
#include "tutorial/course_steps.h"
#include "tutorial/practice_opponent.h"
#include "tutorial/practice_player.h"

namespace tutorial {

namespace {

// The pop-up is built as on every court but never shown: nothing is scored in the course.
const court::TopScoreImages kTopScoreImages{
    "scoreca.png", "scorecm.png", {"scorec0.png", "scorec1.png", "scorec2.png", "scorec3.png"}};

void readSettings(PracticeState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    s.Roundtime = eng::asNumber(box.retrieve("Roundtime"));
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.CharacterPlay = game::StoredWholeNumber(box.retrieve("CharacterPlay"));
    s.opCharacter = game::StoredWholeNumber(box.retrieve("opCharacter"));
    s.Difficulty = 2;  // the practice's own, whatever the setting
}

class PracticeScene : public eng::Scene {
public:
    PracticeScene(game::Game& g, ControlType c) : game_(g), control_(c) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<PracticeState>(game_, control_);
        PracticeState& s = *st_;
        s.scope = &scope;
        game::Game& g = s.game;

        g.AllowInitAd = false;
        s.SceneGroup = eng::newGroup();
        s.SceneGroup->name = "SceneGroup";
        s.CourtGroup = eng::newGroup();
        s.CourtGroup->name = "CourtGroup";
        s.Ball = eng::newGroup();

        readSettings(s);
        s.Server = 1;
        s.ReturnOfServe = false;
        s.world = std::make_unique<eng::PhysicsWorld>(s.engine);
        s.Bottom.tuning = PracticeSideTuning(s.releaseSwing());

        game::HideAds(g);
        court::RotateCourt(s);

        s.SceneGroup->insert(s.CourtGroup);
        court::BuildBackdropAndShapes(s);
        court::BuildHalfFlash(s);
        court::BuildBarriersAndWalls(s);
        court::BuildBall(s, 240, 360);

        BuildPracticePlayer(s);
        BuildPracticeOpponent(s);
        s.touchListener = s.keep(
            s.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return OnPracticeTouch(s, e); }));
        s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));

        court::BuildScorePopup(s, kTopScoreImages);
        court::BuildHitFlash(s);
        court::BuildAimPoints(s);
        s.collisionListener =
            s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));
        court::BuildScoreboard(s);

        // No intro: the court bounces from the start view into the play view while bubble 1 shows.
        court::SetCamera(s, 0.5);
        eng::TweenParams zoom = court::CameraPose(0.8, 0, 2000);
        zoom.easing = eng::easing::outBounce;
        s.CameraTweens[2] = s.tween(s.CourtGroup, zoom);
        SchedulePracticeMusic(s);
        BuildCourseGuides(s);
        BuildContinueButton(s);

        s.FadeIn = eng::newRect(s.SceneGroup.get(), 160, 240, 1000, 1000);
        s.FadeIn->name = "FadeIn";
        s.FadeIn->fill.color = {1, 1, 1, 1};
        eng::TweenParams fade;
        fade.alpha = 0;
        fade.time = 300;
        fade.delay = 200;
        s.tween(s.FadeIn, fade);

        if (s.engine.services) s.engine.services->system().setNavigationBar("immersiveSticky");
        court::BuildStadium(s);
        g.backFunc = [] {};  // the course cannot be left before its end

        s.engine.trace.emit("tutorial.build", {{"control", s.releaseSwing() ? "" : "x"}, {"court", s.Court}});
        return s.SceneGroup;
    }

    PracticeState* state() { return st_.get(); }

private:
    game::Game& game_;
    ControlType control_;
    std::unique_ptr<PracticeState> st_;
};

}  // namespace

std::unique_ptr<eng::Scene> makePracticeScene(game::Game& game, bool contactHit) {
    return std::make_unique<PracticeScene>(game, contactHit ? ControlType::ContactHit : ControlType::ReleaseSwing);
}

PracticeState* PracticeStateOf(eng::Scene* scene) {
    auto* p = dynamic_cast<PracticeScene*>(scene);
    return p ? p->state() : nullptr;
}

void OnFrame(PracticeState& s) {
    if (s.ended) return;
    court::SideDrive(s.Bottom);
    court::SideRelaxAndFollow(s.Bottom);
    court::TopSpritesRelaxAndFollow(s);
    court::BallFrameStep(s);
    court::StartPositionStep(s, s.Opponent.obj, 160, 60, StartSpot(s.TutStep));
    PracticeOpponentFrame(s);
    court::TiltRelax(s.Bottom);
    if (s.releaseSwing()) court::HitBounceStep(s);
    court::PlaceSide(s, s.Bottom);
    court::PlaceTopSprites(s, s.Opponent.obj, s.releaseSwing());
}

void OnCollision(PracticeState& s, const eng::CollisionEvent& e) {
    if (s.ended || !e.object1 || !e.object2) return;
    eng::ObjectPtr other;
    if (e.object1->name == "ball") other = e.object2;
    else if (e.object2->name == "ball") other = e.object1;
    else return;
    const std::string& name = other->name;

    if (e.phase == eng::CollisionPhase::Ended) {
        if (name == "player") court::OnRacketContactEnded(s.Bottom);
        return;
    }
    if (!court::BallAvailable(s)) return;
    if (name == "player") court::OnRacketContact(s, s.Bottom);
    else if (name == "opp") OnPracticeOpponentContact(s);
    else if (name == "wall") court::OnWallContact(s, other);
    else if (name == "target1") OnCoursePointWon(s);
    else if (name == "target2") OnCoursePointLost(s);
}

}  // namespace tutorial
