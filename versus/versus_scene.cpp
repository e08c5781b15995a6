/*
 * Builds one game of a two-player match and runs it from the intro to the hand-over. In round 1
 * the build waits on the start screen; in later rounds it starts the intro and the frames itself.
 * The intro steps chain through callbacks until StartPlay enables play, while OnFrame moves both
 * sides and the ball until EndGame2 sets ended. The callbacks capture the state by reference, so
 * it must outlive them.
 */
#include "versus/versus_scene.h"

#include "court/ball.h"
#include "court/camera.h"
#include "court/court_frame.h"
#include "court/court_look.h"
#include "court/court_scene.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/tennis_count.h"
#include "engine/services.h"
#include "shell/build_settings.h"
#include "shell/scene_registry.h"
#include "shell/stored_settings.h"
#include "shell/voices.h"
#include "versus/rally.h"
#include "versus/start_screen.h"
#include "versus/steering.h"
#include "versus/versus_court.h"

namespace versus {

namespace {

// What two players read beyond what every court reads.
void readVersusSettings(VersusState& s) {
    s.Language = game::StoredWhole(s.scores(), "Language");
    // Set after OpenCourt has run, so the 3 stands whatever the shared opening put there.
    s.Difficulty = 3;  // two players never use the stored difficulty
    s.TopIsPlayer = true;
}

// Round rises only while neither side has won the match: an undecided game in round 1 leaves with
// 2, and BuildVersus shows the start screen only at 1.
void LeaveMatchScene(VersusState& s) {
    auto& g = s.game;
    const bool over = court::MatchWonBy(s, 1) || court::MatchWonBy(s, 2);
    if (!over) g.Round += 1;
    s.engine.trace.emit("versus.leave", {{"round", g.Round}, {"over", over}});
    game::EnterScene(s.game, *s.scope, "continue2");
}

void BuildVersus(VersusState& s) {
    game::Game& g = s.game;

    court::OpenCourt(s, court::FirstServe::ByRound);
    readVersusSettings(s);
    s.FirstHit2 = s.Server == 1;  // player 2's first contact returns player 1's serve

    court::BuildPlainCourt(s);
    // The ball rests on the server's side of the net line, 60 points from y 240: at 180 for player
    // 2, at 300 for player 1.
    court::BuildBall(s, s, 160, s.Server == 2 ? 180 : 300);
    // The shadow lies 4 points off the resting ball until the frames start placing it.
    s.BallShadow->x = s.Ball->x + 4;
    s.BallShadow->y = s.Ball->y + 4;

    // Must precede ListenToPads, which dereferences the two pads created here.
    BuildTouchPadsAndBodies(s);
    BuildPlayerSprites(s);
    ListenToPads(s);
    s.MoveToStartPosition = false;

    BuildVersusScorePopup(s);
    court::BuildHitFlash(s, s);
    s.RallySpeed = 500;
    s.collisionListener =
        s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));
    court::BuildScoreboard(s, s);

    court::SetCamera(s, 0.5);

    BuildStartScreen(s);
    if (g.Round == 1) {
        ListenToStartScreen(s);
    } else {
        HideStartScreen(s);
        StartIntro(s);
        StartFrames(s);
    }
    court::RewindMatchMusic(s);
    court::FinishCourt(s, s);
    g.backFunc = [] {};  // the back key does nothing during a game

    s.engine.trace.emit("versus.build", {{"control", s.releaseSwing() ? "" : "x"},
                                         {"court", s.Court},
                                         {"server", s.Server},
                                         {"round", g.Round}});
}

}  // namespace

using VersusScene = court::CourtScene<VersusState>;

std::unique_ptr<eng::Scene> makeVersusScene(game::Game& game, bool contactHit) {
    return std::make_unique<VersusScene>(game, contactHit, BuildVersus);
}

VersusState* VersusStateOf(eng::Scene* scene) { return VersusScene::StateOf(scene); }

void StartIntro(VersusState& s) { s.storeTimer(s.after(1500, [&s] { AnnounceRound(s); })); }

void AnnounceRound(VersusState& s) {
    court::AnnounceRoundZoom(s, s, [&s] { ZoomToPlay(s); });
}

void ZoomToPlay(VersusState& s) {
    court::WhistleAndZoomToPlay(s, s, [&s] { StartPlay(s); });
}

void StartPlay(VersusState& s) {
    // A finger already held on a pad begins its drag with its first move after this.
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
    court::StartPositionStep(s, s, s.Bottom, s.Top.Controller.obj, 160, kTopStartY);
    court::TiltRelax(s.Bottom);
    court::TiltRelax(s.Top);
    // Both release swing columns hop and the contact hit column does not, so a contact hit game
    // skips this step.
    if (s.Bottom.tuning.hops || s.Top.tuning.hops) court::HitBounceStep(s);
    court::PlaceSide(s, s.Bottom);
    court::PlaceSide(s, s.Top);
}

void EndGame2(VersusState& s) {
    // A second call would set a second leave timer, and Round could then rise twice for one game.
    if (s.ended) return;
    s.ended = true;
    s.collisionListener.cancel();
    s.frameListener.cancel();
    s.touchListener.cancel();
    s.touchListener2.cancel();
    court::CancelHeld(s, s);
    if (s.engine.services) {
        auto& gs = s.engine.services->gameServices();
        if (gs.isConnected()) gs.unlockAchievement(game::settings::AchTwoPlayerGame);
    }
    s.engine.trace.emit("versus.end", {{"p1", s.Points[1]}, {"p2", s.Points[2]}});
    // Set after CancelHeld and not passed to storeTimer, so the clean-up above cannot stop the
    // hand-over.
    s.after(1500, [&s] { LeaveMatchScene(s); });
}

}  // namespace versus
