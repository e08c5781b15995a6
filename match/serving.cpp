/*
 * Closes a point and starts the next serve. OnPlayerPoint and OnOpponentPoint lock the swing, add
 * the point, count it through ScorePoint and hand finishPoint the serve of the side that lost.
 * That serve grows the ball in, and its Resume callback unlocks the swing and makes the ball
 * available again.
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
    court::SetOppSequence(s, opp);
}

// Call it after ScorePoint, which may set the banner text that picks the longer wait.
void finishPoint(MatchState& s, void (*serve)(MatchState&)) {
    // The streak banner needs time to be read before the scene closes.
    const double wait = s.BannerText && !s.BannerText->text().empty() ? 3000 : 1200;
    court::FinishPoint(s, wait, [&s] { EndGame(s); }, [&s, serve] { serve(s); });
}

}  // namespace

void ScorePoint(MatchState& s, int side) {
    if (side != 1 && side != 2) return;
    ApplyLiveModStep(s, side == 1);
    court::ScorePoint(s, side);
    // Every point that ends a match counts for the streaks, also one won from advantage.
    if (s.GameDecided) UpdateStreaks(s);
    s.engine.trace.emit("match.point", {{"side", side}, {"player", s.Points[1]}, {"opponent", s.Points[2]},
                                        {"deuce", s.DeucePhase}, {"decided", s.GameDecided}});
}

void OnPlayerPoint(MatchState& s) {
    if (s.GameNo > 0) {
        s.GameNo = StepGameNo(s.GameNo);
        s.scores().store("GameNo", s.GameNo);
        s.scores().save();
    }
    s.opHitHard = false;
    s.SwingLock = true;
    allSequences(s, "win", "lose");
    // Kind 0 ends a power-up: the zig-zag and curve steps stop and a new icon may spawn.
    court::SetBallType(s, 0);
    s.ReturnOfServe = true;
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    // ScorePoint judges the totals, so the point is added first.
    s.Points[1] += 1;
    ScorePoint(s, 1);
    court::ClosePoint(s);
    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound);
        const char code = game::characters(s.CharacterPlay).Gender;
        // Characters coded 'm' or 'f' draw one of four voice numbers; any other code uses number
        // 1.
        const int k = code == 'm' || code == 'f' ? s.rand(1, 4) : 1;
        s.playEffect(game::PleasedVoice(s.game, s.CharacterPlay, k), 6);
    }
    finishPoint(s, ServeToOpponent);
}

void OnOpponentPoint(MatchState& s) {
    // A player's launch still pending is dropped: the ball stays where it stopped.
    s.PlayerShotTimer.cancel();
    if (s.Bottom.tuning.lostPointClearsAllowHit) s.SetAllowHit(1, false);
    s.SwingLock = true;
    s.opHitHard = false;
    allSequences(s, "lose", "win");
    court::SetBallType(s, 0);
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    s.Points[2] += 1;
    ScorePoint(s, 2);
    court::ClosePoint(s);
    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound2);
        if (s.rand(1, 2) == 1) s.playEffect(game::DisappointedVoice(s.game, s.CharacterPlay), 6);
    }
    finishPoint(s, ServeToPlayer);
}

void ServeWalkStep(MatchState& s) {
    // A fixed step per call: at 60 frames a second that is 180 units a second, so the 100 units
    // set in ServeToOpponent take about 34 frames at most.
    if (s.OppWalkToServe && s.Opponent.obj) s.Opponent.obj->y += 3;
}

void ServeToOpponent(MatchState& s) {
    court::GrowBallIn(s, s.OppSprite->y + 100, [&s] { ResumeAfterPlayerPoint(s); });
}

void ResumeAfterPlayerPoint(MatchState& s) {
    s.SwingLock = false;
    allSequences(s, "idle", "idle");
    court::SetTrailRate(s, 0);
    s.OppWalkToServe = true;
    s.PlayEnabled = true;
    // Comes last because contact with the computer counts only while the ball is available; the
    // walk and the sequences are ready by then.
    court::SetBallAvailable(s, true);
}

void ServeToPlayer(MatchState& s) {
    // Undoes the clearing OnOpponentPoint may have done, before the ball is back in play.
    s.SetAllowHit(1, true);
    court::GrowBallIn(s, s.PlayerSprite->y - s.Bottom.tuning.serveDistance, [&s] { ResumeAfterOppPoint(s); });
}

// The computer's walk is not started here: the player has to bring the racket to the ball.
void ResumeAfterOppPoint(MatchState& s) {
    s.SwingLock = false;
    allSequences(s, "idle", "idle");
    s.PlayEnabled = true;
    court::SetTrailRate(s, 0);
    court::SetBallAvailable(s, true);
}

}  // namespace match
