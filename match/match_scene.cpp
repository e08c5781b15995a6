/*
 * Puts the match together from the shared court pieces and routes its events. BuildMatch reads the
 * settings, builds the picture, attaches the touch, frame and collision listeners and starts the
 * intro, whose steps pass on the next one as a callback until StartPlay opens the play. From then
 * on OnFrame moves the sides and the special balls, and OnCollision turns contacts into returns,
 * pick-ups and points. EndGame stops all this and hands over to LeaveMatchScene.
 */
#include "match/match_scene.h"

#include "court/aimed_return.h"
#include "court/ball.h"
#include "court/camera.h"
#include "court/court_frame.h"
#include "court/court_look.h"
#include "court/court_scene.h"
#include "court/hit_effects.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/top_sprites.h"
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

// What the match reads beyond what every court reads.
void readMatchSettings(MatchState& s) {
    auto& box = s.scores();
    s.Difficulty = game::StoredInRange(box, "Difficulty");
    s.GameNo = game::StoredInRange(box, "GameNo");
    s.DifficultyMod = game::StoredInRange(box, "DifficultyMod");
    s.LiveMod = s.DifficultyMod;
    s.Language = game::StoredWhole(box, "Language");
}

void BuildMatch(MatchState& s) {
    game::Game& g = s.game;

    court::OpenCourt(s, court::FirstServe::ByRound);
    readMatchSettings(s);

    // Both tunings are looked up by Difficulty, so readMatchSettings has to run first.
    s.Bottom.tuning = MatchPlayerTuning(s.Tuning, s.Difficulty);
    s.Top.tuning = MatchComputerTuning(s.Tuning, s.Difficulty);
    ConnectPowerupsToBall(s);

    game::HideAds(g);
    court::RotateCourt(s, s);

    s.SceneGroup->insert(s.CourtGroup);
    court::BuildBackdropAndShapes(s, s);
    court::BuildHalfFlash(s, s);
    // BonusGroup joins CourtGroup at this place in the build, after the backdrop; moving the call
    // changes what is drawn over the power-ups.
    BuildPowerups(s);
    court::BuildBarriersAndWalls(s, s);
    // The ball starts on the server's half: y 180 for the computer at the top, 300 for the player
    // below.
    court::BuildBall(s, s, 160, s.Server == 2 ? 180 : 300);

    s.Bottom.TouchPad = court::NewTouchPad(s, "TouchPad", 240);
    court::BuildSideBodies(s, s, s.Bottom, 160, 420);
    court::BuildSheetsAndPlayerSprites(s, s, s.Bottom);
    BuildOpponent(s);

    s.touchListener = s.keep(s.Bottom.TouchPad->addTouchListener(
        [&s](const eng::TouchEvent& e) { return court::OnCourtTouch(s, s.Bottom, e); }));

    PlayWhistle(s);

    BuildBanner(s);

    s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));

    court::BuildScorePopup(s, s, kComputerScoreImages);
    // Replaces the LiveMod taken from DifficultyMod when the match is a tournament or arcade one.
    // It must come before the first frame, because OppSpeed reads the value.
    StartLiveMod(s);
    court::BuildHitFlash(s, s);
    court::BuildAimPoints(s, s.Top);

    s.collisionListener =
        s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));

    court::BuildScoreboard(s, s);

    court::SetCamera(s, 0.5);

    court::RewindMatchMusic(s);
    s.storeTimer(s.after(1500, [&s] { AnnounceRound(s); }));

    court::FinishCourt(s, s);
    if (g.IsAndroid) g.backFunc = [] {};  // the back key does nothing during a match

    s.engine.trace.emit("match.build", {{"control", s.releaseSwing() ? "" : "x"},
                                        {"court", s.Court},
                                        {"server", s.Server},
                                        {"round", g.Round}});
}

}  // namespace

using MatchScene = court::CourtScene<MatchState>;

std::unique_ptr<eng::Scene> makeMatchScene(game::Game& game, bool contactHit) {
    return std::make_unique<MatchScene>(game, contactHit, BuildMatch);
}

MatchState* MatchStateOf(eng::Scene* scene) { return MatchScene::StateOf(scene); }

void PlayWhistle(MatchState& s) { court::PlayWhistle(s); }

void AnnounceRound(MatchState& s) {
    court::AnnounceRoundZoom(s, s, [&s] { ZoomToPlay(s); });
}

void ZoomToPlay(MatchState& s) {
    court::WhistleAndZoomToPlay(s, s, [&s] { StartPlay(s); });
}

void StartPlay(MatchState& s) {
    s.PlayEnabled = true;
    if (s.Server == 2) s.OppWalkToServe = true;
    // One side at a time may hit. With Server 2 the computer gets the first hit; any other value
    // gives it to the player.
    s.SetAllowHit(2, s.Server == 2);
    s.SetAllowHit(1, s.Server != 2);
    court::StartMatchMusic(s);
    s.engine.trace.emit("match.play", {{"server", s.Server}});
}

void OnFrame(MatchState& s) {
    if (s.ended) return;
    court::FrameStepsBefore(s, s.Bottom, s.Top);
    // The special balls change course before OpponentFrame lets the computer react to the ball.
    ZigZagStep(s);
    CurveStep(s);
    court::StartPositionStep(s, s, s.Bottom, s.Top.Opponent.obj, 160, 60);
    OpponentFrame(s);
    ServeWalkStep(s);
    court::FrameStepsAfter(s, s.Bottom, s.Top);
}

void OnCollision(MatchState& s, const eng::CollisionEvent& e) {
    const eng::ObjectPtr other = court::HandleRacketContact(s, s.Bottom, e);
    if (!other) return;
    // The name of the object picks the handler, and a name not listed here has no effect.
    const std::string& name = other->name;
    if (name == "bonus") OnBonusContact(s, other);
    else if (name == "opp") OnOpponentContact(s);
    else if (name == "wall") court::OnWallContact(s, s, other);
    else if (name == "target1") OnPlayerPoint(s);
    else if (name == "target2") OnOpponentPoint(s);
}

void EndGame(MatchState& s) {
    // A false result ends a repeated call here, so a second leave timer is not started.
    if (!court::StopCourtScene(s, s)) return;
    // The spawn timer is held in its own handle and not through storeTimer, so it is cancelled by
    // itself.
    s.BonusTimer.cancel();
    s.engine.trace.emit("match.end", {{"player", s.Points[1]}, {"opponent", s.Points[2]}});
    // Started after the stop, and not stored, since the stop ends the stored timers.
    s.after(1500, [&s] { LeaveMatchScene(s); });
}

}  // namespace match
