/*
 * Runs the power-ups and the balls they make. SpawnBonus places an icon with a sensor body, and
 * WobbleBonus calls itself again at the end of each tilt until the icon is taken or its time is
 * up. OnBonusContact gives the kind to the ball: ZigZagStep or CurveStep then steers it every
 * frame, while a fire ball works through the hooks set in ConnectPowerupsToBall. ZigZagMark,
 * CurveDir and CurveOn carry the course from contacts to frames.
 */
#include "match/powerups.h"

#include <cmath>

#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/court_state.h"

namespace match {

using court::BallType;
using court::SetBallType;
using court::SetBallVelocity;
using court::SetTrail;

void ConnectPowerupsToBall(MatchState& s) {
    s.onBallTouch = [&s](bool byRacket) {
        // The curve bends toward the middle, x 160: a ball at x 200 gets -1. After a touch without
        // a racket it stays off until a later racket touch or pick-up.
        s.CurveDir = s.Ball->x > 160 ? -1 : 1;
        s.CurveOn = false;
        if (byRacket) s.after(40, [&s] { ResumeCurve(s); });
    };
    s.specialLaunch = [&s](double dirX, double dirY) {
        if (BallType(s) != kFireBall) return false;
        // A direction of length 1 gives a speed of 1400: (0.6, -0.8) becomes (840, -1120).
        s.ShotVX = 1400 * dirX;
        s.ShotVY = 1400 * dirY;
        SetBallVelocity(s, s.ShotVX, s.ShotVY);
        return true;
    };
    s.specialTrail = [&s] {
        if (BallType(s) != kFireBall) return false;
        SetTrail(s, s.TrailRate, 0, 0, 0);
        return true;
    };
}

void BuildPowerups(MatchState& s) {
    s.BonusIcons.clear();
    s.BonusGlows.clear();
    s.BonusWobbles = 0;
    s.BonusGroup = eng::newGroup(s.CourtGroup.get());
    s.BonusGroup->name = "BonusGroup";
    if (eng::asText(s.scores().retrieve("GameType")) != "Arcade") return;
    const int period = s.rand(10000, 13000);
    s.BonusTimer = s.keep(s.engine.timers.performWithDelay(period, [&s](const eng::TimerEvent&) { SpawnBonus(s); }, 0));
}

void SpawnBonus(MatchState& s) {
    // While the ball still has a kind, this tick is skipped and no icon appears.
    if (BallType(s) != 0) return;
    s.BonusWobbles = 0;
    const int kind = s.rand(1, 3);
    const double x = 160 + s.rand(-120, 120);
    const double y = s.rand(1, 2) == 1 ? 200 : 280;

    auto glow = eng::newImage(s.BonusGroup.get(), "images/bonusb.png", x, y, 45, 45);
    glow->name = "BonusGlow";
    glow->alpha = 0;
    glow->xScale = glow->yScale = 0.01;
    s.BonusGlows.push_back(glow);

    auto icon = eng::newImage(s.BonusGroup.get(), "images/bonus" + std::to_string(kind) + "b.png", x, y, 35, 35);
    icon->name = "bonus";
    icon->alpha = 0;
    icon->xScale = icon->yScale = 0.01;
    icon->fields["myBonusID"] = kind;
    icon->fields["available"] = 1;
    // The icon cannot be collected while it grows in; the first WobbleBonus call sets this to 1.
    icon->fields["isSet"] = 0;
    const auto def = eng::BodyDef::circle(eng::BodyType::Static, s.Tuning.powerUpRadius, {.sensor = true});
    s.BonusIcons.push_back({icon, s.world->addBody(icon, def)});

    eng::TweenParams in;
    in.alpha = 1;
    in.xScale = in.yScale = 1;
    in.time = 250;
    in.onComplete = [&s] { WobbleBonus(s); };
    s.storeTransition(s.tween(icon, in));
    eng::TweenParams glowIn;
    glowIn.alpha = 1;
    glowIn.time = 250;
    glowIn.easing = eng::easing::inOutBack;
    s.storeTransition(s.tween(glow, glowIn));
    s.engine.trace.emit("match.bonus", {{"kind", kind}, {"x", x}, {"y", y}});
}

void WobbleBonus(MatchState& s) {
    if (s.BonusIcons.empty()) return;
    // Icon and glow are added together in SpawnBonus, so the last entries of both lists belong to
    // the same power-up.
    auto& icon = s.BonusIcons.back().obj;
    auto& glow = s.BonusGlows.back();
    s.BonusWobbles += 1;
    icon->fields["isSet"] = 1;
    // Calls 1 to 11 tilt for 500 ms each and the twelfth shrinks the icon. With 250 ms at either
    // end the life is 6000 ms, shorter than the spawn period, so the newest entry stays the right
    // one throughout.
    if (s.BonusWobbles > 11) {
        icon->fields["available"] = 0;
        eng::TweenParams out;
        out.xScale = out.yScale = 0.01;
        out.rotation = 0;
        out.alpha = 0;
        out.time = 250;
        s.storeTransition(s.tween(icon, out));
        return;
    }
    glow->alpha = 1;
    glow->xScale = glow->yScale = 1;
    eng::TweenParams pulse;
    pulse.alpha = 0;
    pulse.xScale = pulse.yScale = 1.5;
    pulse.time = 500;
    s.storeTransition(s.tween(glow, pulse));
    eng::TweenParams tilt;
    // The first tilt goes from 0 to 15, and the next ones alternate between -15 and 15.
    tilt.rotation = icon->rotation == 15 ? -15 : 15;
    tilt.time = 500;
    tilt.easing = eng::easing::inOutBack;
    tilt.onComplete = [&s] { WobbleBonus(s); };
    s.storeTransition(s.tween(icon, tilt));
}

void OnBonusContact(MatchState& s, const eng::ObjectPtr& bonus) {
    if (!court::FieldFlag(bonus, "available") || !court::FieldFlag(bonus, "isSet")) return;
    if (s.SoundOn && s.game.sounds.powerupSound.size() > 1) s.playEffect(s.game.sounds.powerupSound[1], 4);
    s.ZigZagMark = s.Ball->y;
    const int kind = static_cast<int>(bonus->fields["myBonusID"]);
    SetBallType(s, kind);
    // The trail is red from the pick-up until specialTrail turns it black.
    if (kind == kFireBall) SetTrail(s, s.TrailRate, 1, 0, 0);
    s.CurveDir = s.Ball->x > 160 ? -1 : 1;
    s.CurveOn = true;
    // The next WobbleBonus call raises this to 13, above its limit of 11, so a collected icon
    // shrinks as soon as its current tilt ends.
    s.BonusWobbles = 12;
    bonus->fields["available"] = 0;
    s.engine.trace.emit("match.bonus.collected", {{"kind", kind}});
}

void ZigZagStep(MatchState& s) {
    if (BallType(s) != kZigZagBall) return;
    const double x = s.Ball->x, y = s.Ball->y;
    // Sideways legs head for the other half: from x 200 the ball goes left, from x 100 right.
    const double side = x > 160 ? -900 : 900;
    // When the computer may hit, the ball travels up the court, so y falls; the other branch
    // mirrors this downward.
    if (s.AllowHit(2)) {
        if (y < 50) SetBallVelocity(s, 0, -900);
        else if (y < s.ZigZagMark - 120) {
            s.ZigZagMark = y;
            SetBallVelocity(s, side, 0);
        } else if (x < 20 || x > 300) SetBallVelocity(s, 0, -900);
    } else {
        if (y > 430) SetBallVelocity(s, 0, 900);
        else if (y > s.ZigZagMark + 120) {
            s.ZigZagMark = y;
            SetBallVelocity(s, side, 0);
        } else if (x < 20 || x > 300) SetBallVelocity(s, 0, 900);
    }
}

void CurveStep(MatchState& s) {
    if (BallType(s) != kCurveBall || !s.CurveOn) return;
    // A force of 1 in Box2D's own unit: converted to the game's point units it would be 30 times
    // weaker and the ball would barely bend.
    s.BallBody.applyEngineForce(s.CurveDir, 0);
    const double speed = std::hypot(s.BallVX, s.BallVY);
    // The force should bend the path and not change the pace, so the velocity is scaled back to
    // 850: (600, -800) becomes (510, -680). The check on speed avoids dividing by zero.
    if (speed > 0) SetBallVelocity(s, s.BallVX / speed * 850, s.BallVY / speed * 850);
}

void ResumeCurve(MatchState& s) { s.CurveOn = true; }

}  // namespace match
