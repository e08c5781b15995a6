/*
 * Runs a two-player rally from the ball's contact to the next serve. OnCollision sends a contact
 * to the racket, wall or point-zone handling, and a point zone leads to EndPoint. That locks both
 * swings, counts the point and hands FinishPoint two continuations, the end of the game and the
 * next serve. A serve lets both sides hit again and grows the ball in on the loser's side, after
 * which ResumeAfterPoint lifts the locks and makes the ball available.
 */
#include "versus/rally.h"

#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/court_frame.h"
#include "court/point_end.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/tennis_count.h"
#include "shell/roster.h"
#include "shell/voices.h"
#include "versus/versus_court.h"
#include "versus/versus_scene.h"

namespace versus {

void BuildVersusScorePopup(VersusState& s) {
    static const court::TopScoreImages kPlayer2Images{
        "scoreca.png", "scorecm.png", {"scorec0.png", "scorec1.png", "scorec2.png", "scorec3.png"}};
    court::BuildScorePopup(s, s, kPlayer2Images);
}

void OnCollision(VersusState& s, const eng::CollisionEvent& e) {
    const eng::ObjectPtr other = court::BallContact(e);
    if (s.ended || !other) return;
    const std::string& name = other->name;

    // The end of a contact is passed on before the availability test, so a side still learns that
    // the ball has left its racket when the ball became unavailable in the meantime.
    if (e.phase == eng::CollisionPhase::Ended) {
        if (name == "player") court::OnRacketContactEnded(s.Bottom);
        else if (name == "player2") court::OnRacketContactEnded(s.Top);
        return;
    }
    if (!court::BallAvailable(s)) return;
    if (name == "player") court::OnRacketContact(s, s.Bottom);
    else if (name == "player2") court::OnRacketContact(s, s.Top);
    else if (name == "wall") court::OnWallContact(s, s, other);
    else if (name == "target1") EndPoint(s, 1);
    else if (name == "target2") EndPoint(s, 2);
}

// w must be 1 or 2: it indexes Points, and 3 - w names the other side, 1 giving 2 and 2 giving 1.
void EndPoint(VersusState& s, int w) {
    court::Side& winner = SideOf(s, w);
    court::Side& loser = SideOf(s, 3 - w);
    // Whoever hit last, no launch may still fire into the next serve.
    s.Bottom.ShotTimer.cancel();
    s.Top.ShotTimer.cancel();
    // The bottom side's tuning decides for both sides; serveAt allows both hits again in either
    // case.
    if (s.Bottom.tuning.lostPointClearsAllowHit) {
        s.SetAllowHit(1, false);
        s.SetAllowHit(2, false);
    }
    s.Bottom.SwingLock = true;
    s.Top.SwingLock = true;
    court::SetSideSequence(winner, "win");
    court::SetSideSequence(loser, "lose");
    court::SetBallType(s, 0);
    // The loser serves next, so the winner's next contact is a return of serve.
    if (w == 1) s.ReturnOfServe = true;
    else s.FirstHit2 = true;
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);

    s.Points[w] += 1;
    court::ScorePoint(s, s, s, w);
    court::ClosePoint(s, s);
    s.engine.trace.emit("versus.point", {{"side", w}, {"p1", s.Points[1]}, {"p2", s.Points[2]},
                                         {"deuce", s.DeucePhase}, {"decided", s.GameDecided}});

    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound);
        // With sound on, player 1's win is always voiced, player 2's on one draw in two. The codes
        // 'm' and 'f' draw one of four voices; any other code takes voice 1.
        if (w == 1 || s.rand(1, 2) == 1) {
            const int character = w == 1 ? s.CharacterPlay : s.opCharacter;
            const char code = game::characters(character).Gender;
            const int k = code == 'm' || code == 'f' ? s.rand(1, 4) : 1;
            s.playEffect(game::PleasedVoice(s.game, character, k), 6);
        }
    }
    court::FinishPoint(s, s, 1200, [&s] { EndGame2(s); }, [&s, w] {
        if (w == 1) ServeToOpponent(s);
        else ServeToPlayer(s);
    });
}

namespace {

// y grows downwards, so the top side adds its serve distance and the bottom side subtracts it. A
// bottom sprite at 420 with a distance of 120 puts the ball at 300.
void serveAt(VersusState& s, double y) {
    s.SetAllowHit(1, true);
    s.SetAllowHit(2, true);
    court::GrowBallIn(s, s, y, [&s] { ResumeAfterPoint(s); });
}

}  // namespace

void ServeToOpponent(VersusState& s) { serveAt(s, s.Top.Sprite->y + s.Top.tuning.serveDistance); }

void ServeToPlayer(VersusState& s) { serveAt(s, s.Bottom.Sprite->y - s.Bottom.tuning.serveDistance); }

void ResumeAfterPoint(VersusState& s) {
    s.Bottom.SwingLock = false;
    s.Top.SwingLock = false;
    court::SetSideSequence(s.Bottom, "idle");
    court::SetSideSequence(s.Top, "idle");
    court::SetTrailRate(s, 0);
    s.PlayEnabled = true;
    // Until this call OnCollision drops new contacts, so it comes last, when both sides are ready
    // to play.
    court::SetBallAvailable(s, true);
}

}  // namespace versus
