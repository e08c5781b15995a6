/*
 * Carries the court from the end of a rally to the next serve or the end of the game. ClosePoint
 * raises MoveToStartPosition, which StartPositionStep later uses up to send the sides back, while
 * FinishPoint shrinks the ball away and schedules one of its two callbacks. GrowBallIn undoes that
 * shrink for the serve.
 */
#include "court/point_end.h"

#include "court/ball.h"
#include "court/camera.h"
#include "court/court_play.h"
#include "court/side.h"
#include "court/tennis_count.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace court {

void ClosePoint(PointInPlay& point, CourtBall& ball) {
    point.PlayEnabled = false;
    point.MoveToStartPosition = true;
    SetBallAvailable(ball, false);
    ball.RallySpeed = 500;
}

void CrowdAtPointEnd(CourtContext& c, const eng::Sound& cheer) {
    c.playEffect(c.game.sounds.whistleSound, 2);
    c.engine.audio->stop(9);
    c.engine.audio->stop(10);
    c.playEffect(cheer, 9);
}

void PlayerPointVoice(CourtContext& c, bool won) {
    if (!c.SoundOn) return;
    if (won) {
        const char code = game::characters(c.CharacterPlay).Gender;
        const int k = code == 'm' || code == 'f' ? c.rand(1, 4) : 1;
        c.playEffect(game::PleasedVoice(c.game, c.CharacterPlay, k), 6);
    } else if (c.rand(1, 2) == 1) {
        c.playEffect(game::DisappointedVoice(c.game, c.CharacterPlay), 6);
    }
}

void FinishPoint(CourtPlay& s, const TennisCount& count, double endWaitMs, std::function<void()> end,
                 std::function<void()> serve, bool wholeCourtFirst) {
    // Both the movement and the spin are stopped, or the ball would drift on while it pops.
    SetBallVelocity(s, 0, 0);
    s.BallBody.setAngularVelocity(0);

    eng::TweenParams grow;
    grow.xScale = grow.yScale = 2;
    grow.time = 300;
    s.storeTransition(s.tween(s.Ball, grow));
    eng::TweenParams shrink;
    shrink.xScale = shrink.yScale = 0.001;
    shrink.time = 150;
    // The shrink waits for the 300 ms growth, so the ball is down to 0.001 at 450 ms; GrowBallIn
    // brings the scale back to 1.
    shrink.delay = 300;
    s.storeTransition(s.tween(s.Ball, shrink));

    if (wholeCourtFirst) MoveCamera(s, s, CameraPose(1, 0, 1000));

    // The count is only read here, so the caller must have scored the point first. A decided game
    // drops serve and leaves the camera where it is.
    if (count.GameDecided) {
        s.after(endWaitMs, std::move(end));
        return;
    }
    eng::TweenParams cam = CameraPose(0.8, 0, 500);
    cam.delay = 1000;
    cam.easing = eng::easing::outBounce;
    s.CameraTweens[1] = s.tween(s.CourtGroup, cam);
    // Timed to the start of the camera's return, not its end, so serve is called while the view is
    // still moving.
    s.after(1000, std::move(serve));
}

void GrowBallIn(CourtContext& c, CourtBall& ball, double y, std::function<void()> resume) {
    ball.Ball->x = 160;
    ball.Ball->y = y;
    SetBallVelocity(ball, 0, 0);
    c.playEffect(c.game.sounds.upSound, 11);
    eng::TweenParams p;
    p.xScale = p.yScale = 1;
    p.time = 500;
    p.onComplete = std::move(resume);
    c.storeTransition(c.tween(ball.Ball, p));
}

void StartPositionStep(CourtContext& c, PointInPlay& point, const Side& bottom, const eng::ObjectPtr& top,
                       double topX, double topY, std::optional<eng::Point> bottomSpot) {
    if (point.PlayEnabled || !point.MoveToStartPosition) return;
    // Cleared before the walks start, so the following frames do not launch the same tweens again.
    point.MoveToStartPosition = false;
    auto walk = [&c](const eng::ObjectPtr& o, double x, double y) {
        if (!o) return;
        eng::TweenParams p;
        p.x = x;
        p.y = y;
        p.time = 1000;
        c.tween(o, p);
    };
    walk(top, topX, topY);
    if (bottomSpot) walk(bottom.Controller.obj, bottomSpot->x, bottomSpot->y);
}

}  // namespace court
