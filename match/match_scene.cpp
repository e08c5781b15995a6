#include "match/match_scene.h"

#include <cmath>

#include "engine/services.h"
#include "match/ball.h"
#include "match/ball_trail.h"
#include "match/court.h"
#include "match/player.h"
#include "match/second_half.h"
#include "shell/advertising.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace match {

void MatchState::playEffect(const eng::Sound& snd, int channel) { game::PlayEffect(game, SoundOn, snd, channel); }

namespace {

// A stored number as a whole character number, 0 when absent or malformed.
int storedInt(const eng::Value& v) {
    const double d = eng::asNumber(v, 0);
    return std::isfinite(d) && d >= 0 && d < 1e6 ? static_cast<int>(d) : 0;
}

void readSettings(MatchState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.Difficulty = eng::asNumber(box.retrieve("Difficulty"));
    s.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    s.Roundtime = eng::asNumber(box.retrieve("Roundtime"));
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.GameNo = eng::asNumber(box.retrieve("GameNo"));
    s.DifficultyMod = eng::asNumber(box.retrieve("DifficultyMod"));
    s.LiveMod = s.DifficultyMod;
    s.CharacterPlay = storedInt(box.retrieve("CharacterPlay"));
    s.opCharacter = storedInt(box.retrieve("opCharacter"));
    s.Language = storedInt(box.retrieve("Language"));
}

class MatchScene : public eng::Scene {
public:
    MatchScene(game::Game& g, ControlType c) : game_(g), control_(c) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<MatchState>(game_, control_);
        MatchState& s = *st_;
        s.scope = &scope;
        game::Game& g = s.game;

        g.AllowInitAd = false;
        s.SceneGroup = eng::newGroup();
        s.SceneGroup->name = "SceneGroup";
        s.CourtGroup = eng::newGroup();
        s.CourtGroup->name = "CourtGroup";
        s.Ball = eng::newGroup();

        readSettings(s);

        const bool even = std::fmod(g.Round, 2) == 0;
        s.Server = even ? 2 : 1;
        s.ReturnOfServe = even;

        s.world = std::make_unique<eng::PhysicsWorld>(s.engine);

        game::HideAds(g);
        RotateCourt(s);

        s.SceneGroup->insert(s.CourtGroup);
        BuildBackdropAndShapes(s);
        BuildHalfFlash(s);
        BuildPowerups(s);
        BuildBarriersAndWalls(s);
        BuildBall(s);

        s.TouchPad = eng::newRect(s.SceneGroup.get(), 160, 240, 2000, 2000);
        s.TouchPad->name = "TouchPad";
        s.TouchPad->fill.color = {0.1, 0.1, 0.1, 1};
        s.TouchPad->alpha = 0.01;
        BuildPlayerBodies(s);
        BuildSheetsAndPlayerSprites(s);
        BuildOpponent(s);

        s.touchListener = s.keep(s.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return OnCourtTouch(s, e); }));

        PlayWhistle(s);

        BuildBanner(s);

        s.frameListener = s.keep(s.engine.frames.add([&s](const eng::FrameEvent&) { OnFrame(s); }));

        BuildScorePopup(s);
        StartLiveMod(s);
        BuildHitFlash(s);
        BuildAimPoints(s);

        s.collisionListener =
            s.keep(s.world->addCollisionListener([&s](const eng::CollisionEvent& e) { OnCollision(s, e); }));

        BuildScoreboard(s);

        SetCamera(s, 0.5);

        if (g.Round == 1) {
            if (auto track = game::MatchTrack(g, g.myMusic)) s.engine.audio->rewind(track);
        }
        s.storeTimer(s.after(1500, [&s] { AnnounceRound(s); }));

        s.FadeIn = eng::newRect(s.SceneGroup.get(), 160, 240, 1000, 1000);
        s.FadeIn->name = "FadeIn";
        s.FadeIn->fill.color = {1, 1, 1, 1};
        eng::TweenParams fade;
        fade.alpha = 0;
        fade.time = 300;
        fade.delay = 200;
        s.tween(s.FadeIn, fade);

        if (s.engine.services) s.engine.services->system().setNavigationBar("immersiveSticky");
        BuildStadium(s);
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

eng::TweenParams CameraPose(double scale, double rotation, double timeMs) {
    eng::TweenParams p;
    p.x = 160 * (1 - scale);
    p.y = 240 * (1 - scale);
    p.xScale = scale;
    p.yScale = scale;
    p.rotation = rotation;
    p.time = timeMs;
    return p;
}

void SetCamera(MatchState& s, double scale, double rotation) {
    s.CourtGroup->x = 160 * (1 - scale);
    s.CourtGroup->y = 240 * (1 - scale);
    s.CourtGroup->xScale = s.CourtGroup->yScale = scale;
    s.CourtGroup->rotation = rotation;
}

void PlayWhistle(MatchState& s) { s.playEffect(s.game.sounds.whistleSound, 2); }

void AnnounceRound(MatchState& s) {
    const auto& calls = s.game.sounds.roundsound;
    const double r = s.game.Round;
    if (r >= 1 && r < static_cast<double>(calls.size())) s.playEffect(calls[static_cast<size_t>(r)], 3);
    eng::TweenParams p = CameraPose(0.7, 0, 2000);
    p.rotation.reset();
    p.onComplete = [&s] { ZoomToPlay(s); };
    s.CameraTweens[1] = s.tween(s.CourtGroup, p);
}

void ZoomToPlay(MatchState& s) {
    PlayWhistle(s);
    eng::TweenParams p = CameraPose(0.8, 0, 1000);
    p.rotation.reset();
    p.easing = eng::easing::outBounce;
    p.onComplete = [&s] { StartPlay(s); };
    s.CameraTweens[2] = s.tween(s.CourtGroup, p);
}

void StartPlay(MatchState& s) {
    s.PlayEnabled = true;
    auto setAllow = [](BodyObject& b, bool on) {
        if (b.obj) b.obj->fields["AllowHit"] = on ? 1 : 0;
    };
    if (s.Server == 2) {
        s.OppWalkToServe = true;
        setAllow(s.Opponent, true);
        setAllow(s.RacketZone, false);
    } else {
        setAllow(s.Opponent, false);
        setAllow(s.RacketZone, true);
    }
    if (s.MusicOn) {
        // Between the games of a match the results screen leaves the track running: go on with it.
        auto& audio = *s.engine.audio;
        audio.setVolume(1, 1);
        if (s.game.Round == 1 || !audio.isPlaying(1))
            game::PlayMusic(s.game, true, game::MatchTrack(s.game, s.game.myMusic), 1, -1, 0);
    }
    s.engine.trace.emit("match.play", {{"server", s.Server}});
}

void OnFrame(MatchState& s) {
    if (s.ended) return;
    PlayerDrive(s);
    PlayerRelaxAndFollow(s);
    OpponentRelaxAndFollow(s);
    BallFrameStep(s);
    ZigZagStep(s);
    CurveStep(s);
    StartPositionStep(s);
    OpponentFrame(s);
    ServeWalkStep(s);
    TiltRelax(s);
    if (s.releaseSwing()) HitBounceStep(s);
    PlacePlayer(s);
    PlaceOpponent(s);
}

void EndGame(MatchState& s) {
    if (s.ended) return;
    s.ended = true;
    s.collisionListener.cancel();
    s.frameListener.cancel();
    s.touchListener.cancel();
    s.BonusTimer.cancel();
    for (auto& h : s.Transitions) h.cancel();
    s.Transitions.clear();
    for (auto& h : s.CameraTweens) h.cancel();
    for (auto& h : s.Timers) h.cancel();
    s.Timers.clear();
    s.engine.trace.emit("match.end", {{"player", s.Points[1]}, {"opponent", s.Points[2]}});
    s.after(1500, [&s] { LeaveMatchScene(s); });
}

}  // namespace match
