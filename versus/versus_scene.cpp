#include "versus/versus_scene.h"

#include <cmath>

#include "court/ball.h"
#include "court/camera.h"
#include "court/court_frame.h"
#include "court/court_look.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/tennis_count.h"
#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/build_settings.h"
#include "shell/stored_settings.h"
#include "shell/voices.h"
#include "versus/rally.h"
#include "versus/start_screen.h"
#include "versus/steering.h"
#include "versus/versus_court.h"

namespace versus {

namespace {

void readSettings(VersusState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    s.Roundtime = game::StoredInRange(box, "Roundtime");
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.Language = game::StoredWhole(box, "Language");
    s.Difficulty = 3;  // two players never use the stored difficulty
    s.CharacterPlay = game::StoredWhole(box, "CharacterPlay");
    s.opCharacter = game::StoredWhole(box, "opCharacter");
}

void LeaveMatchScene(VersusState& s) {
    auto& g = s.game;
    const bool over = court::MatchWonBy(s, 1) || court::MatchWonBy(s, 2);
    if (!over) g.Round += 1;
    s.engine.trace.emit("versus.leave", {{"round", g.Round}, {"over", over}});
    s.engine.scenes->gotoScene("continue2", eng::Transition::CrossFade);
}

class VersusScene : public eng::Scene {
public:
    VersusScene(game::Game& g, court::ControlType c) : game_(g), control_(c) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<VersusState>(game_, control_);
        VersusState& s = *st_;
        s.scope = &scope;
        game::Game& g = s.game;

        court::BuildSceneGroups(s);

        readSettings(s);

        // Odd games open with player 1's serve, even ones with player 2's.
        const bool even = std::fmod(g.Round, 2) == 0;
        s.Server = even ? 2 : 1;
        s.ReturnOfServe = even;
        s.FirstHit2 = !even;
        s.PlayEnabled = false;

        s.world = std::make_unique<eng::PhysicsWorld>(s.engine);

        game::HideAds(g);
        court::RotateCourt(s);

        s.SceneGroup->insert(s.CourtGroup);
        court::BuildBackdropAndShapes(s);
        court::BuildHalfFlash(s);
        court::BuildBarriersAndWalls(s);
        court::BuildBall(s, 160, s.Server == 2 ? 180 : 300);
        // The shadow lies 4 points off the resting ball until the frames start placing it.
        s.BallShadow->x = s.Ball->x + 4;
        s.BallShadow->y = s.Ball->y + 4;

        BuildTouchPadsAndBodies(s);
        BuildPlayerSprites(s);
        ListenToPads(s);
        s.MoveToStartPosition = false;

        BuildVersusScorePopup(s);
        court::BuildHitFlash(s);
        s.RallySpeed = 500;
        s.collisionListener =
            s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));
        court::BuildScoreboard(s);

        court::SetCamera(s, 0.5);

        BuildStartScreen(s);
        if (g.Round == 1) {
            ListenToStartScreen(s);
        } else {
            HideStartScreen(s);
            StartIntro(s);
            StartFrames(s);
        }
        if (g.Round == 1) {
            // A track index that names no track (music off in the menu) has nothing to rewind.
            if (auto track = game::MatchTrack(g, g.myMusic)) s.engine.audio->rewind(track);
        }
        court::BuildFadeIn(s);

        if (s.engine.services) s.engine.services->system().setNavigationBar("immersiveSticky");
        court::BuildStadium(s);
        g.backFunc = [] {};  // the back key does nothing during a game

        s.engine.trace.emit("versus.build", {{"control", s.releaseSwing() ? "" : "x"},
                                             {"court", s.Court},
                                             {"server", s.Server},
                                             {"round", g.Round}});
        return s.SceneGroup;
    }

    VersusState* state() { return st_.get(); }

private:
    game::Game& game_;
    court::ControlType control_;
    std::unique_ptr<VersusState> st_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeVersusScene(game::Game& game, bool contactHit) {
    return std::make_unique<VersusScene>(game,
                                         contactHit ? court::ControlType::ContactHit : court::ControlType::ReleaseSwing);
}

VersusState* VersusStateOf(eng::Scene* scene) {
    auto* v = dynamic_cast<VersusScene*>(scene);
    return v ? v->state() : nullptr;
}

void StartIntro(VersusState& s) { s.storeTimer(s.after(1500, [&s] { AnnounceRound(s); })); }

void AnnounceRound(VersusState& s) {
    court::AnnounceRoundZoom(s, [&s] { ZoomToPlay(s); });
}

void ZoomToPlay(VersusState& s) {
    court::WhistleAndZoomToPlay(s, [&s] { StartPlay(s); });
}

void StartPlay(VersusState& s) {
    s.PlayEnabled = true;
    // Player 1's resting ball lies beyond player 2's reach, so both may hit; player 2's serve
    // is his alone.
    s.SetAllowHit(2, true);
    s.SetAllowHit(1, s.Server != 2);
    court::StartMatchMusic(s);
    s.engine.trace.emit("versus.play", {{"server", s.Server}});
}

void StartFrames(VersusState& s) {
    s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));
}

void OnFrame(VersusState& s) {
    if (s.ended) return;
    court::SideDrive(s.Bottom);
    court::SideDrive(s.Top);
    court::SideRelaxAndFollow(s.Bottom);
    court::SideRelaxAndFollow(s.Top);
    court::BallFrameStep(s);
    court::StartPositionStep(s, s.Top.Controller.obj, 160, kTopStartY);
    court::TiltRelax(s.Bottom);
    court::TiltRelax(s.Top);
    if (s.releaseSwing()) court::HitBounceStep(s);
    court::PlaceSide(s, s.Bottom);
    court::PlaceSide(s, s.Top);
}

void EndGame2(VersusState& s) {
    if (s.ended) return;
    s.ended = true;
    s.collisionListener.cancel();
    s.frameListener.cancel();
    s.touchListener.cancel();
    s.touchListener2.cancel();
    court::CancelHeld(s);
    if (s.engine.services) {
        auto& gs = s.engine.services->gameServices();
        if (gs.isConnected()) gs.unlockAchievement(game::settings::AchTwoPlayerGame);
    }
    s.engine.trace.emit("versus.end", {{"p1", s.Points[1]}, {"p2", s.Points[2]}});
    s.after(1500, [&s] { LeaveMatchScene(s); });
}

}  // namespace versus
