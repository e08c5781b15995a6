/*
 * Carries a point from the ball's contact with a target to the next serve or the end of the game.
 * Each point handler sets SwingLock, counts the point and hands finishPoint the serve that
 * follows. That serve grows the ball in, and its resume function then releases SwingLock and makes
 * the ball available. The steps share nothing but MatchState, so what a handler locks has to be
 * released by the resume function at the end of its chain.
 */
#include "match/serving.h"

#include "court/top_sprites.h"
#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/point_end.h"
#include "court/tennis_count.h"
#include "match/match_scene.h"
#include "match/opponent.h"
#include "match/streak_banner.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace match {

namespace {

void allSequences(MatchState& s, const char* player, const char* opp) {
    court::SetSideSequence(s.Bottom, player);
    court::SetSideSequence(s.Top, opp);
}

// Must run after ScorePoint, which can fill the banner through UpdateStreaks: the wait is 3000
// with a text, 1200 with an empty one or no banner.
void finishPoint(MatchState& s, void (*serve)(MatchState&)) {
    // The streak banner needs time to be read before the scene closes.
    const double wait = s.BannerText && !s.BannerText->text().empty() ? 3000 : 1200;
    // serve is captured by value because the parameter is gone once this returns; s is captured by
    // reference and must outlive the wait.
    court::FinishPoint(s, s, wait, [&s] { EndGame(s); }, [&s, serve] { serve(s); });
}

}  // namespace

void ScorePoint(MatchState& s, int side) {
    if (side != 1 && side != 2) return;
    ApplyLiveModStep(s, side == 1);
    court::ScorePoint(s, s, s, side);
    // Every point that ends a match counts for the streaks, also one won from advantage.
    if (s.GameDecided) UpdateStreaks(s);
    s.engine.trace.emit("match.point", {{"side", side}, {"player", s.Points[1]}, {"opponent", s.Points[2]},
                                        {"deuce", s.DeucePhase}, {"decided", s.GameDecided}});
}

void OnPlayerPoint(MatchState& s) {
    // A GameNo of 0 or below is neither stepped nor stored here.
    if (s.GameNo > 0) {
        s.GameNo = StepGameNo(s.GameNo);
        s.scores().store("GameNo", s.GameNo);
        s.scores().save();
    }
    s.Top.opHitHard = false;
    s.Bottom.SwingLock = true;
    allSequences(s, "win", "lose");
    court::SetBallType(s, 0);
    s.ReturnOfServe = true;
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    s.Points[1] += 1;
    ScorePoint(s, 1);
    court::ClosePoint(s, s);
    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound);
        court::PlayerPointVoice(s, true);
    }
    finishPoint(s, ServeToOpponent);
}

void OnOpponentPoint(MatchState& s) {
    // A player's launch still pending is dropped: the ball stays where it stopped.
    s.Bottom.ShotTimer.cancel();
    // Lasts until ServeToPlayer at the latest, which sets it back to true before the ball grows.
    if (s.Bottom.tuning.lostPointClearsAllowHit) s.SetAllowHit(1, false);
    s.Bottom.SwingLock = true;
    s.Top.opHitHard = false;
    allSequences(s, "lose", "win");
    court::SetBallType(s, 0);
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    s.Points[2] += 1;
    ScorePoint(s, 2);
    court::ClosePoint(s, s);
    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound2);
        court::PlayerPointVoice(s, false);
    }
    finishPoint(s, ServeToPlayer);
}

void ServeWalkStep(MatchState& s) {
    // A fixed step per call: the 100 between sprite and ball in ServeToOpponent takes about 34
    // calls.
    if (s.OppWalkToServe && s.Top.Opponent.obj) s.Top.Opponent.obj->y += 3;
}

void ServeToOpponent(MatchState& s) {
    court::GrowBallIn(s, s, s.Top.Sprite->y + 100, [&s] { ResumeAfterPlayerPoint(s); });
}

void ResumeAfterPlayerPoint(MatchState& s) {
    s.Bottom.SwingLock = false;
    allSequences(s, "idle", "idle");
    court::SetTrailRate(s, 0);
    // The walk starts together with the ball's availability, because a contact with the opponent
    // counts only if it begins while the ball is available.
    s.OppWalkToServe = true;
    s.PlayEnabled = true;
    court::SetBallAvailable(s, true);
}

void ServeToPlayer(MatchState& s) {
    s.SetAllowHit(1, true);
    court::GrowBallIn(s, s, s.Bottom.Sprite->y - s.Bottom.tuning.serveDistance,
                      [&s] { ResumeAfterOppPoint(s); });
}

void ResumeAfterOppPoint(MatchState& s) {
    s.Bottom.SwingLock = false;
    allSequences(s, "idle", "idle");
    s.PlayEnabled = true;
    court::SetTrailRate(s, 0);
    court::SetBallAvailable(s, true);
}

}  // namespace match
