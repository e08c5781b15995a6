// The end of a point and the serve that follows: both sides walk back, the ball pops away, the
// loser of the point serves, or the game ends.
#include "match/serving.h"

#include "match/ball.h"
#include "match/ball_trail.h"
#include "match/match_scene.h"
#include "match/opponent.h"
#include "match/player.h"
#include "match/second_half.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace match {

namespace {

void setAllowHit(BodyObject& b, bool on) {
    if (b.obj) b.obj->fields["AllowHit"] = on ? 1 : 0;
}

void allSequences(MatchState& s, const char* player, const char* opp) {
    SetPlayerSequence(s, player);
    SetOppSequence(s, opp);
}

void crowd(MatchState& s, const eng::Sound& cheer) {
    PlayWhistle(s);
    s.engine.audio->stop(9);
    s.engine.audio->stop(10);
    s.playEffect(cheer, 9);
}

// Steps shared by both point ends once the point is scored: the ball stops and pops away, the
// camera comes back, then either the serve or the end of the game.
void finishPoint(MatchState& s, void (*serve)(MatchState&)) {
    SetBallVelocity(s, 0, 0);
    s.BallBody.setAngularVelocity(0);

    eng::TweenParams grow;
    grow.xScale = grow.yScale = 2;
    grow.time = 300;
    s.storeTransition(s.tween(s.Ball, grow));
    eng::TweenParams shrink;
    shrink.xScale = shrink.yScale = 0.001;
    shrink.time = 150;
    shrink.delay = 300;
    s.storeTransition(s.tween(s.Ball, shrink));

    s.CameraTweens[1].cancel();
    s.CameraTweens[1] = s.tween(s.CourtGroup, CameraPose(1, 0, 1000));

    if (s.GameDecided) {
        // The streak banner needs time to be read before the scene closes.
        const double wait = s.BannerText && !s.BannerText->text().empty() ? 3000 : 1200;
        s.after(wait, [&s] { EndGame(s); });
        return;
    }
    eng::TweenParams cam = CameraPose(0.8, 0, 500);
    cam.delay = 1000;
    cam.easing = eng::easing::outBounce;
    s.CameraTweens[1] = s.tween(s.CourtGroup, cam);
    s.after(1000, [&s, serve] { serve(s); });
}

void closePoint(MatchState& s) {
    s.PlayEnabled = false;
    s.MoveToStartPosition = true;
    SetBallAvailable(s, false);
    s.RallySpeed = 500;
}

void growIn(MatchState& s, void (*resume)(MatchState&)) {
    s.playEffect(s.game.sounds.upSound, 11);
    eng::TweenParams p;
    p.xScale = p.yScale = 1;
    p.time = 500;
    p.onComplete = [&s, resume] { resume(s); };
    s.storeTransition(s.tween(s.Ball, p));
}

}  // namespace

void OnPlayerPoint(MatchState& s) {
    if (s.GameNo > 0) {
        s.GameNo = StepGameNo(s.GameNo);
        s.scores().store("GameNo", s.GameNo);
        s.scores().save();
    }
    s.opHitHard = false;
    s.SwingLock = true;
    allSequences(s, "win", "lose");
    SetBallType(s, 0);
    s.ReturnOfServe = true;
    SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    s.Points[1] += 1;
    ScorePoint(s, 1);
    closePoint(s);
    if (s.SoundOn) {
        crowd(s, s.game.sounds.cheerSound);
        const char code = game::characters(s.CharacterPlay).Gender;
        const int k = code == 'm' || code == 'f' ? s.rand(1, 4) : 1;
        s.playEffect(game::PleasedVoice(s.game, s.CharacterPlay, k), 6);
    }
    finishPoint(s, ServeToOpponent);
}

void OnOpponentPoint(MatchState& s) {
    // A player's launch still pending is dropped: the ball stays where it stopped.
    s.PlayerShotTimer.cancel();
    if (s.releaseSwing()) setAllowHit(s.RacketZone, false);
    s.SwingLock = true;
    s.opHitHard = false;
    allSequences(s, "lose", "win");
    SetBallType(s, 0);
    SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    s.Points[2] += 1;
    ScorePoint(s, 2);
    closePoint(s);
    if (s.SoundOn) {
        crowd(s, s.game.sounds.cheerSound2);
        if (s.rand(1, 2) == 1) s.playEffect(game::DisappointedVoice(s.game, s.CharacterPlay), 6);
    }
    finishPoint(s, ServeToPlayer);
}

void StartPositionStep(MatchState& s) {
    if (s.PlayEnabled || !s.MoveToStartPosition) return;
    s.MoveToStartPosition = false;
    auto walk = [&s](const eng::ObjectPtr& o, double x, double y) {
        if (!o) return;
        eng::TweenParams p;
        p.x = x;
        p.y = y;
        p.time = 1000;
        s.tween(o, p);
    };
    walk(s.Opponent.obj, 160, 60);
    walk(s.PlayerController.obj, 160, 420);
}

void ServeWalkStep(MatchState& s) {
    if (s.OppWalkToServe && s.Opponent.obj) s.Opponent.obj->y += 3;
}

void ServeToOpponent(MatchState& s) {
    s.Ball->x = 160;
    s.Ball->y = s.OppSprite->y + 100;
    SetBallVelocity(s, 0, 0);
    growIn(s, ResumeAfterPlayerPoint);
}

void ResumeAfterPlayerPoint(MatchState& s) {
    s.SwingLock = false;
    allSequences(s, "idle", "idle");
    SetTrailRate(s, 0);
    s.OppWalkToServe = true;
    s.PlayEnabled = true;
    SetBallAvailable(s, true);
}

void ServeToPlayer(MatchState& s) {
    s.Ball->x = 160;
    s.Ball->y = s.PlayerSprite->y - (s.releaseSwing() ? 120 : 100);
    SetBallVelocity(s, 0, 0);
    setAllowHit(s.RacketZone, true);
    growIn(s, ResumeAfterOppPoint);
}

void ResumeAfterOppPoint(MatchState& s) {
    s.SwingLock = false;
    allSequences(s, "idle", "idle");
    s.PlayEnabled = true;
    SetTrailRate(s, 0);
    SetBallAvailable(s, true);
}

}  // namespace match
