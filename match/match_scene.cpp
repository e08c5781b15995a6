#include "match/match_scene.h"

#include <cmath>

#include "court/aimed_return.h"
#include "court/ball.h"
#include "court/camera.h"
#include "court/court_frame.h"
#include "court/court_look.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "engine/services.h"
#include "match/game_end.h"
#include "match/opponent.h"
#include "match/powerups.h"
#include "match/serving.h"
#include "match/streak_banner.h"
#include "shell/advertising.h"
#include "shell/roster.h"
#include "shell/stored_settings.h"
#include "shell/voices.h"

namespace match {

namespace {

const court::TopScoreImages kComputerScoreImages{
    "scoreba.png", "scorebm.png", {"scoreb0.png", "scoreb1.png", "scoreb2.png", "scoreb3.png"}};

void readSettings(MatchState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.Difficulty = game::StoredInRange(box, "Difficulty");
    s.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    s.Roundtime = game::StoredInRange(box, "Roundtime");
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.GameNo = game::StoredInRange(box, "GameNo");
    s.DifficultyMod = game::StoredInRange(box, "DifficultyMod");
    s.LiveMod = s.DifficultyMod;
    s.CharacterPlay = game::StoredWhole(box, "CharacterPlay");
    s.opCharacter = game::StoredWhole(box, "opCharacter");
    s.Language = game::StoredWhole(box, "Language");
}

class MatchScene : public eng::Scene {
public:
    MatchScene(game::Game& g, ControlType c) : game_(g), control_(c) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<MatchState>(game_, control_);
        MatchState& s = *st_;
        s.scope = &scope;
        game::Game& g = s.game;

        court::BuildSceneGroups(s);

        readSettings(s);

        const bool even = std::fmod(g.Round, 2) == 0;
        s.Server = even ? 2 : 1;
        s.ReturnOfServe = even;

        s.world = std::make_unique<eng::PhysicsWorld>(s.engine);

        s.Bottom.tuning = court::MatchSideTuning(s.releaseSwing(), s.Difficulty);
        ConnectPowerupsToBall(s);

        game::HideAds(g);
        court::RotateCourt(s);

        s.SceneGroup->insert(s.CourtGroup);
        court::BuildBackdropAndShapes(s);
        court::BuildHalfFlash(s);
        BuildPowerups(s);
        court::BuildBarriersAndWalls(s);
        court::BuildBall(s, 160, s.Server == 2 ? 180 : 300);

        s.TouchPad = eng::newRect(s.SceneGroup.get(), 160, 240, 2000, 2000);
        s.TouchPad->name = "TouchPad";
        s.TouchPad->fill.color = {0.1, 0.1, 0.1, 1};
        s.TouchPad->alpha = 0.01;
        court::BuildSideBodies(s, s.Bottom, 160, 420);
        court::BuildSheetsAndPlayerSprites(s);
        BuildOpponent(s);

        s.touchListener = s.keep(
            s.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return court::OnCourtTouch(s, s.Bottom, e); }));

        PlayWhistle(s);

        BuildBanner(s);

        s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));

        court::BuildScorePopup(s, kComputerScoreImages);
        StartLiveMod(s);
        court::BuildHitFlash(s);
        court::BuildAimPoints(s);

        s.collisionListener =
            s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));

        court::BuildScoreboard(s);

        court::SetCamera(s, 0.5);

        if (g.Round == 1) {
            if (auto track = game::MatchTrack(g, g.myMusic)) s.engine.audio->rewind(track);
        }
        s.storeTimer(s.after(1500, [&s] { AnnounceRound(s); }));

        court::BuildFadeIn(s);

        if (s.engine.services) s.engine.services->system().setNavigationBar("immersiveSticky");
        court::BuildStadium(s);
        if (g.IsAndroid) g.backFunc = [] {};  // the back key does nothing during a match

        s.engine.trace.emit("match.build", {{"control", s.releaseSwing() ? "" : "x"},
                                            {"court", s.Court},
                                            {"server", s.Server},
                                            {"round", g.Round}});
        return s.SceneGroup;
    }

    MatchState* state() { return st_.get(); }

private:
    game::Game& game_;
    ControlType control_;
    std::unique_ptr<MatchState> st_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeMatchScene(game::Game& game, bool contactHit) {
    return std::make_unique<MatchScene>(game, contactHit ? ControlType::ContactHit : ControlType::ReleaseSwing);
}

MatchState* MatchStateOf(eng::Scene* scene) {
    auto* m = dynamic_cast<MatchScene*>(scene);
    return m ? m->state() : nullptr;
}

void PlayWhistle(MatchState& s) { court::PlayWhistle(s); }

void AnnounceRound(MatchState& s) {
    court::AnnounceRoundZoom(s, [&s] { ZoomToPlay(s); });
}

void ZoomToPlay(MatchState& s) {
    court::WhistleAndZoomToPlay(s, [&s] { StartPlay(s); });
}

void StartPlay(MatchState& s) {
    s.PlayEnabled = true;
    if (s.Server == 2) s.OppWalkToServe = true;
    s.SetAllowHit(2, s.Server == 2);
    s.SetAllowHit(1, s.Server != 2);
    court::StartMatchMusic(s);
    s.engine.trace.emit("match.play", {{"server", s.Server}});
}

void OnFrame(MatchState& s) {
    if (s.ended) return;
    court::SideDrive(s.Bottom);
    court::SideRelaxAndFollow(s.Bottom);
    court::TopSpritesRelaxAndFollow(s);
    court::BallFrameStep(s);
    ZigZagStep(s);
    CurveStep(s);
    court::StartPositionStep(s, s.Opponent.obj, 160, 60);
    OpponentFrame(s);
    ServeWalkStep(s);
    court::TiltRelax(s.Bottom);
    if (s.releaseSwing()) court::HitBounceStep(s);
    court::PlaceSide(s, s.Bottom);
    court::PlaceTopSprites(s, s.Opponent.obj, s.releaseSwing());
}

void OnCollision(MatchState& s, const eng::CollisionEvent& e) {
    const eng::ObjectPtr other = court::BallContact(e);
    if (s.ended || !other) return;
    const std::string& name = other->name;

    if (e.phase == eng::CollisionPhase::Ended) {
        if (name == "player") court::OnRacketContactEnded(s.Bottom);
        return;
    }
    if (!court::BallAvailable(s)) return;
    if (name == "bonus") OnBonusContact(s, other);
    else if (name == "player") court::OnRacketContact(s, s.Bottom);
    else if (name == "opp") OnOpponentContact(s);
    else if (name == "wall") court::OnWallContact(s, other);
    else if (name == "target1") OnPlayerPoint(s);
    else if (name == "target2") OnOpponentPoint(s);
}

void EndGame(MatchState& s) {
    if (s.ended) return;
    s.ended = true;
    s.collisionListener.cancel();
    s.frameListener.cancel();
    s.touchListener.cancel();
    s.BonusTimer.cancel();
    court::CancelHeld(s);
    s.engine.trace.emit("match.end", {{"player", s.Points[1]}, {"opponent", s.Points[2]}});
    s.after(1500, [&s] { LeaveMatchScene(s); });
}

}  // namespace match
