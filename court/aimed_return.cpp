/*
 * Turns a ball that reaches the computer into its next shot, in two stages 30 ms apart. The first
 * stops the ball, picks a numbered aim point, stores the direction and bonus in ComputerSide and
 * plays the effects; the second reads them back and sets the ball moving. BuildComputerBody must
 * have run before, since the aim is measured from the Opponent object.
 */
#include "court/aimed_return.h"

#include <algorithm>
#include <cmath>

#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/camera.h"
#include "court/court_play.h"
#include "court/hit_effects.h"
#include "court/top_sprites.h"

namespace court {

namespace {

struct AimSpot {
    double x, y;
};
// [0] unused so the point numbers index directly.
constexpr AimSpot kAimSpots[12] = {{0, 0},    {-20, 280}, {-20, 330}, {-20, 380}, {20, 440},  {80, 440},
                                   {160, 440}, {240, 440}, {300, 440}, {340, 280}, {340, 330}, {340, 380}};

// Reads the table and not the AimPoints objects, so moving those changes no shot. From (160, 60)
// to point 6 at (160, 440) AngleBetween gives -90, and this returns -180.
int aimAt(const ComputerSide& top, int point) {
    const auto& o = *top.Opponent.obj;
    return AngleBetween(o.x, o.y, kAimSpots[point].x, kAimSpots[point].y) - 90;
}

}  // namespace

int AngleBetween(double ax, double ay, double bx, double by) {
    // Rounding goes toward the larger angle: 30.2 gives 31 and -30.2 gives -30, while
    // 30.0000000001 stays 30.
    const double deg = std::atan2(ay - by, ax - bx) * 180.0 / M_PI;
    // A hair of tolerance so an exact whole angle computed with rounding noise stays that angle.
    return static_cast<int>(std::ceil(deg - 1e-9));
}

void BuildComputerBody(CourtContext& c, const HitLook& hits, PointInPlay& point, ComputerSide& top,
                       const eng::ObjectPtr& look, double radius) {
    look->name = "opp";
    look->alpha = 0;
    const auto def =
        eng::BodyDef::circle(eng::BodyType::Kinematic, radius, {.density = 0.2, .friction = 0, .bounce = 0});
    top.Opponent = {look, c.world->addBody(look, def)};
    point.Hitters[2] = look;
    point.SetAllowHit(2, true);
    BuildTopSprites(c, hits, top, 160, 60);
}

void BuildAimPoints(CourtContext& c, ComputerSide& top) {
    // Slot 0 holds null so that AimPoints and kAimSpots share the numbers 1 to 11.
    top.AimPoints.assign(1, nullptr);
    for (int i = 1; i <= 11; ++i) {
        auto r = eng::newRect(c.CourtGroup.get(), kAimSpots[i].x, kAimSpots[i].y, 30, 30);
        r->name = "AimPoint" + std::to_string(i);
        r->alpha = 0;
        top.AimPoints.push_back(r);
    }
}

void AimedReturn(CourtPlay& s, const Side& bottom, ComputerSide& top) {
    const ReturnTuning& t = top.tuning;
    int aim = aimAt(top, s.rand(1, 11));
    const int swing = s.rand(500, 800);
    SetBallVelocity(s, 0, 0);
    int strategy = 2;
    if (s.Difficulty == 3) strategy = s.rand(1, 230) < 100 ? 1 : 2;
    else strategy = s.rand(1, 3);
    top.OppShotBonus = (s.Difficulty - 1) * 50;

    const double px = bottom.Sprite->x, ox = top.Sprite->x, bx = s.Ball->x;
    // A later match overrides the draws before it: where both sides stand, then a ball near a
    // wall, and last a slow rally, which keeps the aim to points 5 to 7 along the bottom. With the
    // player at x 200 and the computer at 100, strategy 1 draws from 8 to 11, the others from 3 to
    // 5. If no test matches, the first draw stands.
    if (px > 160 && ox > 40 && ox < 160) aim = aimAt(top, strategy == 1 ? s.rand(8, 11) : s.rand(3, 5));
    if (px < 160 && ox > 160 && ox < 280) aim = aimAt(top, strategy == 1 ? s.rand(1, 4) : s.rand(7, 9));
    if (bx < 40) aim = aimAt(top, px < 160 ? s.rand(6, 11) : s.rand(4, 5));
    if (bx > 280) aim = aimAt(top, px > 160 ? s.rand(1, 5) : s.rand(7, 8));
    if (s.RallySpeed < 600) aim = aimAt(top, s.rand(5, 7));

    const eng::Point dir = AngleToVector(aim - 90);
    top.OppShotDirX = dir.x;
    top.OppShotDirY = dir.y;

    HitPop(s, top.Sprite, t.popLo, t.popHi);
    FlashHit(s, s, t.flashAlpha);
    MoveCamera(s, s, CameraPose(0.65, 3 * dir.x, t.cameraTime > 0 ? t.cameraTime : 1000 - swing));
    HitShake(s);
    if (t.keepsRallySpeed) {
        s.RallySpeed = std::min(s.RallySpeed, 900.0);
        TrailAndWhoosh(s, s, t.whooshAbove);
    } else {
        s.RallySpeed = 500;
        SetTrail(s, 0, 1, 1, 1);
    }
    if (t.hops) s.HitBounce[4] = 3;
    s.after(30, [&s, &bottom, &top] { LaunchOppShot(s, bottom, top); });
    auto& sparks = s.HitSparks[2];
    sparks->x = s.Ball->x;
    sparks->y = s.Ball->y + 30;
    sparks->rotation = aim;
    sparks->setSequence("hit");
    sparks->play();
    HitSounds(s, s.opCharacter, 6, t.alwaysCharacterVoice);
    s.engine.trace.emit("match.oppshot", {{"angle", aim}, {"rally", s.RallySpeed}});
}

void LaunchOppShot(CourtPlay& s, const Side& bottom, ComputerSide& top) {
    const double dx = top.OppShotDirX, dy = top.OppShotDirY;
    if (!(s.specialLaunch && s.specialLaunch(dx, dy))) {
        top.Slash->xScale = dx < 0 ? -2.4 : 2.4;
        SetSideSequence(top, dx < 0 ? "lefthit" : "righthit");
        top.Slash->alpha = 0.5;
        top.Slash->setSequence("slash");
        top.Slash->play();
        s.after(300, [&top] { top.oppdir = 0; });
        // The ball flies at speed, while ShotVX and ShotVY keep the shot without the bonus, and a
        // wall bounce takes its vertical part from there. With RallySpeed 600, bonus 100 and a
        // SoftShotCut of 50 on a hard return, speed is 800 and shot 650.
        double speed = s.RallySpeed + top.OppShotBonus, shot = s.RallySpeed;
        if (top.opHitHard) {
            top.opHitHard = false;
            speed += 2 * bottom.SoftShotCut;
            shot += bottom.SoftShotCut;
        }
        SetBallVelocity(s, dx * speed, dy * speed);
        s.ShotVX = dx * shot;
        s.ShotVY = dy * shot;
    }
    // Runs after a special launch too; at difficulty 3 the rally gains 15.
    s.RallySpeed += 5 * s.Difficulty;
}

}  // namespace court
