/*
 * Turns one finger's touches into a running player, a swing and a shot. OnCourtTouch drags the
 * finger body, whose motion the mover copies through a pivot joint; SideDrive passes the mover's
 * velocity to the controller, and PlaceSide sets the sprites on it. A hit starts at a lift or at
 * ball contact, passes through connectingHit, which stops the ball, and ends 30 ms later in
 * LaunchSideShot. BuildSideBodies must run before BuildSheetsAndPlayerSprites, which reads the
 * controller's position. Timers capture the side, and some the play, by reference, so both must
 * outlive them.
 */
#include "court/side.h"

#include <algorithm>
#include <cmath>

#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/camera.h"
#include "court/court_play.h"
#include "court/hit_effects.h"
#include "engine/services.h"
#include "shell/character_sheets.h"
#include "shell/voices.h"

namespace court {

namespace {

// An invisible circle and its dynamic body, made as a pair. Of a side's four bodies just the
// controller is built with sensor false, so it alone can be stopped by solid bodies; the others
// merely report overlaps.
BodyObject circleBody(CourtContext& c, const char* name, double x, double y, double radius, double density,
                      double bounce, double friction, double damping, bool sensor, bool fixedRotation) {
    auto circle = eng::newCircle(c.CourtGroup.get(), x, y, radius);
    circle->name = name;
    circle->isVisible = false;
    eng::BodyDef def = eng::BodyDef::circle(
        eng::BodyType::Dynamic, radius, {.density = density, .friction = friction, .bounce = bounce, .sensor = sensor});
    def.linearDamping = damping;
    def.fixedRotation = fixedRotation;
    return {circle, c.world->addBody(circle, def)};
}

std::shared_ptr<eng::Sprite> sprite(CourtContext& c, const eng::ImageSheet& sheet,
                                    const std::vector<eng::Sequence>& seqs, const std::string& seq, double x,
                                    double y) {
    auto sp = eng::newSprite(c.CourtGroup.get(), sheet, seqs);
    sp->x = x;
    sp->y = y;
    sp->setSequence(seq);
    sp->play();
    return sp;
}

bool isTop(const Side& side) { return side.id == 2; }

// The sprite's rest rotation: the bottom side faces up the screen, the top side down.
double restRotation(const Side& side) { return isTop(side) ? 0 : 180; }

void endSwingLock(Side& side) {
    side.SwingLock = false;
    // Clearing the direction makes the next move, to either hand, start its run sequence again
    // after the idle one.
    side.RunDir = 0;
    SetSideSequence(side, "idle");
}

// While the lock holds, OnCourtTouch leaves sequence and lean alone, so a moving finger can't
// replace the hit animation with a run.
void startSwingLock(CourtContext& c, Side& side) {
    side.SwingLock = true;
    c.after(300, [&side] { endSwingLock(side); });
}

// Reads ShotDirX, so shotDirection must have run for this swing. A shot to screen left gives the
// bottom side "righthit" and the top side "lefthit".
void swingAnimation(Side& side) {
    const bool left = side.ShotDirX < 0;
    side.Slash->xScale = left ? -2.4 : 2.4;
    side.Slash->alpha = 0.5;
    side.Slash->setSequence("slash");
    side.Slash->play();
    side.RunDir = 0;
    // Seen from the other end of the court, the same shot is the other hand's.
    SetSideSequence(side, left != isTop(side) ? "righthit" : "lefthit");
}

// Both hit rules report the touch before they test AllowHit, so a contact that may not hit is
// reported too.
void touchedByRacket(CourtContext& c) {
    if (c.onBallTouch) c.onBallTouch(true);
}

// A serve returned from more than 70 points in front of the start spot is cut.
void checkReturnOfServe(PointInPlay& point, Side& side) {
    bool& pending = isTop(side) ? point.FirstHit2 : point.ReturnOfServe;
    if (!pending) return;
    // The first contact uses up the flag whether or not it is cut. A bottom sprite at y 340 sets a
    // cut of 200, one at 360 sets none; LaunchSideShot spends it.
    pending = false;
    if (isTop(side) ? side.Sprite->y > 130 : side.Sprite->y < 350) side.ServeReturnCut = 200;
}

void shotDirection(Side& side) {
    // Screen y grows downward, so the bottom side at tilt 0 gets -90 degrees, or (0, -1), up the
    // screen; the top side gets 90 degrees, or (0, 1). A tilt of 45 sends the bottom side's shot
    // up and to the right.
    const eng::Point d = AngleToVector(Tilt(side) - 90 + (isTop(side) ? 180 : 0));
    side.ShotDirX = d.x;
    side.ShotDirY = d.y;
}

// The launch of the contact hit: a normal ball also starts the swing lock and the swing animation.
void launchContactShot(CourtPlay& s, Side& side) {
    if (LaunchSideShot(s, s, side)) return;
    startSwingLock(s, side);
    swingAnimation(side);
}

// The effects and bookkeeping of a hit that connects while the side may hit (both hit rules).
void connectingHit(CourtPlay& s, Side& side, double swingPower, double fingerVY) {
    const SideTuning& t = side.tuning;
    const int other = 3 - side.id;
    // The right to hit passes to the other side here, so a second contact of the same stroke does
    // not connect again.
    s.SetAllowHit(side.id, false);
    s.SetAllowHit(other, true);
    if (s.VibeOn)
        s.after(30, [&s] {
            if (s.engine.services) s.engine.services->system().vibrate(20);
        });
    HitPop(s, side.Sprite, t.popLo, t.popHi);
    FlashHit(s, s, t.flashAlpha);
    // From here on the power lies between 500 and 800: a resting finger still counts as 500. It
    // feeds both the rally speed and the camera pose below.
    swingPower = std::clamp(swingPower, 500.0, 800.0);
    // The ball stands still until the timer below launches it, 30 ms later.
    SetBallVelocity(s, 0, 0);
    // Keep shots off the side walls' faces: near a side the shot leans back toward the middle.
    if (s.Ball->x < 40 && side.ShotDirX < 0.1) side.ShotDirX = 0.1;
    // ShotDirY keeps its value, so the direction need not have length 1 afterwards: (0.5, -0.87)
    // at x 300 becomes (-0.1, -0.87), and the shot flies slightly slower.
    if (s.Ball->x > 280 && side.ShotDirX > -0.1) side.ShotDirX = -0.1;
    // A soft shot: the finger moving back toward the side's own baseline. The top side's cut is
    // negative, so it speeds the shot up.
    side.SoftShotCut = 0;
    if (!isTop(side) && fingerVY > 400) {
        // A finger moving down at 600 cuts the shot by 150. The cap of 250 is passed above 1000,
        // and just then may the hard return be armed.
        side.SoftShotCut = fingerVY / 4;
        if (side.SoftShotCut > 250) {
            side.SoftShotCut = 250;
            if (t.softShotArmsReturn && s.armHardReturn) s.armHardReturn();
        }
    } else if (isTop(side) && fingerVY < -400) {
        side.SoftShotCut = std::max(fingerVY / 4, -250.0);
    }
    // Without a fixed shot speed a swipe can raise the rally speed but not lower it, except for
    // the ceiling: 700 with a swing of 550 stays 700, and 905 comes back to 900.
    s.RallySpeed = t.shotSpeed > 0 ? t.shotSpeed : std::min(std::max(s.RallySpeed, swingPower), 900.0);
    TrailAndWhoosh(s, s, t.whooshAbove);

    MoveCamera(s, s, CameraPose(t.cameraScale, side.ShotDirX * 3, 1000 - swingPower));

    HitShake(s);
    auto& sparks = s.HitSparks[side.id];
    sparks->x = s.Ball->x;
    sparks->y = s.Ball->y + (isTop(side) ? 20 : -20);
    sparks->rotation = Tilt(side) + (isTop(side) ? 180 : 0);
    sparks->setSequence("hit");
    sparks->play();

    // With the release swing the lift has already started the lock and the animation, so the timer
    // launches only the ball. The contact rule has shown no swing yet and does both.
    if (t.releaseSwing) side.ShotTimer = s.after(30, [&s, &side] { LaunchSideShot(s, s, side); });
    else side.ShotTimer = s.after(30, [&s, &side] { launchContactShot(s, side); });

    HitSounds(s, side.id == 1 ? s.CharacterPlay : s.opCharacter, t.voiceChannel, t.alwaysCharacterVoice);
}

}  // namespace

eng::Point AngleToVector(double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {std::cos(a), std::sin(a)};
}

double Tilt(const Side& side) { return side.Controller.obj->rotation; }
void SetTilt(Side& side, double degrees) { side.Controller.obj->rotation = degrees; }

// Both ends of 1 to 30 are kept; 0 and 31 give 1.
int SheetCharacter(int stored) { return stored >= 1 && stored <= 30 ? stored : 1; }

// The side's id and tuning must be set before this call, as names, radius and damping come from
// them. All four bodies start on the same spot.
void BuildSideBodies(CourtContext& c, PointInPlay& point, Side& side, double x, double y) {
    const bool bottom = side.id == 1;
    side.Finger = circleBody(c, "ball2", x, y, 50, 0.1, 1, 1, 10, true, true);
    side.Controller = circleBody(c, bottom ? "playercontroller" : "player2controller", x, y, 20, 1, 0, 0,
                                 side.tuning.controllerDamping, false, true);
    side.RacketZone = circleBody(c, bottom ? "player" : "player2", x, y, side.tuning.reachRadius, 0, 0, 0, 0, true,
                                 false);
    point.Hitters[side.id] = side.RacketZone.obj;
    point.SetAllowHit(side.id, true);
    // The weld carries the racket zone along with the controller, so SideDrive needs to move just
    // one of them.
    side.ReachWeld = c.world->newWeldJoint(side.RacketZone.body, side.Controller.body, x, y);
    side.Mover = circleBody(c, bottom ? "playermover" : "player2mover", x, y, 20, 1, 0, 0, 10, true, true);
}

// Fills the sheets and sequences for both sides, so it must run before BuildTopSprites, which
// draws from the second character sheet.
void BuildSheetsAndPlayerSprites(CourtContext& c, HitLook& look, Side& bottom) {
    const SideTuning& t = bottom.tuning;
    look.SlashSheet = {"images/slash.png", 100, 100, 12};
    look.SlashSequences = {{"slash", {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}, t.slashTime, 1}};
    look.HitSheet = {"images/hit.png", 72, 60, 8};
    look.HitSequences = {{"hit", {1, 2, 3, 4, 5, 6, 7, 8}, t.sparkTime, 1}};
    look.CharacterSheets[1] = game::CharacterSheet(SheetCharacter(c.CharacterPlay));
    look.CharacterSheets[2] = game::CharacterSheet(SheetCharacter(c.opCharacter));
    look.CharacterSequences = game::CharacterSequences(t.hitAnimTime);

    for (int i = 1; i <= 2; ++i) {
        // The sparks wait far outside the court until connectingHit moves them to the ball.
        look.HitSparks[i] = sprite(c, look.HitSheet, look.HitSequences, "hit", 160000, 420);
        look.HitSparks[i]->name = i == 1 ? "HitSparks1" : "HitSparks2";
    }
    const double x = bottom.Controller.obj->x, y = bottom.Controller.obj->y;
    bottom.Shadow = sprite(c, look.CharacterSheets[1], look.CharacterSequences, "idle", x + 5, y + 5);
    bottom.Shadow->name = "PlayerShadow";
    bottom.Shadow->xScale = bottom.Shadow->yScale = 0.5;
    bottom.Shadow->rotation = 180;
    bottom.Shadow->alpha = 0.25;
    bottom.Shadow->effect.brightness = -1;

    bottom.Slash = sprite(c, look.SlashSheet, look.SlashSequences, "slash", 160, 420);
    bottom.Slash->name = "PlayerSlash";
    bottom.Slash->xScale = 2.4;
    bottom.Slash->yScale = 3;
    // The slash stays invisible until swingAnimation raises its alpha.
    bottom.Slash->alpha = 0;

    bottom.Sprite = sprite(c, look.CharacterSheets[1], look.CharacterSequences, "idle", x, y);
    bottom.Sprite->name = "PlayerSprite";
    bottom.Sprite->xScale = bottom.Sprite->yScale = 0.5;
    bottom.Sprite->rotation = 180;
}

// Sprite and shadow are both used without a null test, so they must be built before any sequence
// or rotation is set.
void SetSideSequence(SideLook& look, const std::string& name) {
    for (auto* sp : {look.Sprite.get(), look.Shadow.get()}) {
        sp->setSequence(name);
        sp->play();
    }
}

void SetSideRotation(SideLook& look, double degrees) {
    look.Sprite->rotation = degrees;
    look.Shadow->rotation = degrees;
}

// Returns true on every path, also when play is off and the touch changes nothing.
bool OnCourtTouch(CourtPlay& s, Side& side, const eng::TouchEvent& e) {
    if (!s.PlayEnabled || s.ended) return true;
    const SideTuning& t = side.tuning;
    switch (e.phase) {
    case eng::TouchPhase::Began: {
        if (t.releaseSwing) side.LateHitWindow = false;
        // Screen points serve as court points: the finger's speed is what matters, not where it is.
        side.Finger.body.setPosition(e.x, e.y);  // the body too, before the joints are made
        side.PrevTouchX = e.x;
        SetTilt(side, 0);
        // Joints left from an earlier touch go first, so the finger body is held by one touch
        // joint and one pivot at a time.
        side.TouchJoint.remove();
        side.FingerPivot.remove();
        side.TouchJoint = s.world->newTouchJoint(side.Finger.body, e.x, e.y, {1000000, 100, 0});
        // Anchored at the mover's own spot, the pivot keeps the gap between finger and mover. As
        // neither body can rotate, the mover takes over the finger's movement without jumping to
        // the touch point.
        side.FingerPivot =
            s.world->newPivotJoint(side.Finger.body, side.Mover.body, side.Mover.obj->x, side.Mover.obj->y);
        break;
    }
    case eng::TouchPhase::Moved: {
        // A move whose start was ignored has no joint to steer and is dropped.
        if (!side.TouchJoint.valid()) break;
        if (!side.SwingLock) {
            // Left and right as the side's player sees them from his end of the court.
            const double r = side.Sprite->rotation, rest = restRotation(side);
            const bool toHisLeft = isTop(side) ? e.x > side.PrevTouchX : e.x < side.PrevTouchX;
            const bool toHisRight = isTop(side) ? e.x < side.PrevTouchX : e.x > side.PrevTouchX;
            if (toHisLeft) {
                // The sequence is set only when the direction changes; otherwise each move event
                // would restart the run.
                if (side.RunDir != -1) {
                    side.RunDir = -1;
                    SetSideSequence(side, "leftrun");
                }
                // Each event leans the sprite by 3 degrees: from a rest of 180, seven of them
                // reach 201, where this test stops it.
                if (r < rest + 21) SetSideRotation(side, r + 3);
            } else if (toHisRight) {
                if (side.RunDir != 1) {
                    side.RunDir = 1;
                    SetSideSequence(side, "rightrun");
                }
                if (r > rest - 21) SetSideRotation(side, r - 3);
            }
        }
        side.PrevTouchX = e.x;
        side.TouchJoint.setTarget(e.x, e.y);
        break;
    }
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Cancelled: {
        // A touch the window takes away lets go of the player like a lift, but swings nothing.
        side.FingerPivot.remove();
        // SideDrive tests this joint, so without it the finger no longer drives the controller.
        side.FingerPivot = {};
        side.RunDir = 0;
        SetSideSequence(side, "idle");
        side.TouchJoint.remove();
        side.TouchJoint = {};
        if (e.phase == eng::TouchPhase::Ended && t.releaseSwing) {
            // The swing comes after the idle sequence above, which would otherwise replace the hit
            // animation. The late window opens afterwards, for a ball that was not yet in reach at
            // the lift.
            HitBall(s, side, 1);
            side.LateHitWindow = true;
            s.after(t.lateHitWindow, [&side] { side.LateHitWindow = false; });
        }
        break;
    }
    }
    return true;
}

// A late hit repeats neither lock nor animation, since the lift started both. The finger's
// velocity is read anew, so a late hit uses what is left of it.
void HitBall(CourtPlay& s, Side& side, int kind) {
    const SideTuning& t = side.tuning;
    if (kind == 1) startSwingLock(s, side);
    const eng::Point fv = side.Finger.body.linearVelocity();
    const double fingerSpeed = std::sqrt(fv.x * fv.x + fv.y * fv.y);
    const double swingPower = fingerSpeed / 2;
    shotDirection(side);

    // With reachBehind 0 and the bottom sprite at y 400, a ball at 390 can be hit and one at 410
    // can't; the top side tests the reverse.
    const bool high = t.reachBehind < 0 || (isTop(side) ? s.Ball->y > side.Sprite->y - t.reachBehind
                                                        : s.Ball->y < side.Sprite->y + t.reachBehind);
    const bool contact = (side.BallInReach || kind == 2) && high;
    if (contact) {
        // An upward step of 3 starts the hop that HitBounceStep carries on, even if AllowHit then
        // refuses the shot.
        s.HitBounce[2 * side.id] = 3;
        touchedByRacket(s);
        checkReturnOfServe(s, side);
        if (s.AllowHit(side.id)) connectingHit(s, side, swingPower, fv.y);
    } else if (s.SoundOn && t.whiffChannel > 0) {
        s.engine.audio->stop(t.whiffChannel);
        game::PlayEffect(s.game, true, game::Grunt(s.game), t.whiffChannel);
    }
    // This follows connectingHit because the side wall rule may have turned ShotDirX round, and
    // the hand shown must match the final direction.
    if (kind == 1) swingAnimation(side);
}

// No lock or animation starts here: launchContactShot adds them after the launch, unless the scene
// launched the shot itself.
void HitBallOnContact(CourtPlay& s, Side& side) {
    touchedByRacket(s);
    checkReturnOfServe(s, side);
    if (!s.AllowHit(side.id)) return;
    const eng::Point fv = side.Finger.body.linearVelocity();
    const double fingerSpeed = std::sqrt(fv.x * fv.x + fv.y * fv.y);
    shotDirection(side);
    connectingHit(s, side, fingerSpeed / 2, fv.y);
}

void OnRacketContact(CourtPlay& s, Side& side) {
    if (side.tuning.releaseSwing) {
        // The flag outlasts this call, so a ball already inside the zone can be hit by a later
        // lift.
        side.BallInReach = true;
        if (side.LateHitWindow) HitBall(s, side, 2);
    } else {
        HitBallOnContact(s, side);
    }
}

void OnRacketContactEnded(Side& side) {
    if (side.tuning.releaseSwing) side.BallInReach = false;
}

bool LaunchSideShot(CourtContext& c, CourtBall& ball, Side& side) {
    const bool special = c.specialLaunch && c.specialLaunch(side.ShotDirX, side.ShotDirY);
    if (!special) {
        // A rally speed of 700 with a soft cut of 150 and a serve cut of 200 launches at 350.
        // ShotVX and ShotVY leave the serve cut out and are based on 550.
        const double speed = ball.RallySpeed - side.SoftShotCut - side.ServeReturnCut;
        SetBallVelocity(ball, speed * side.ShotDirX, speed * side.ShotDirY);
        ball.ShotVX = (ball.RallySpeed - side.SoftShotCut) * side.ShotDirX;
        ball.ShotVY = (ball.RallySpeed - side.SoftShotCut) * side.ShotDirY;
    }
    // The serve cut ends and the rally step is added after a scene's own launch as well.
    side.ServeReturnCut = 0;
    ball.RallySpeed += side.tuning.rallyStep;
    return special;
}

void SideDrive(Side& side) {
    if (!side.FingerPivot.valid()) return;
    const eng::Point mv = side.Mover.body.linearVelocity();
    // The tilt turns the racket against the running direction, mirrored for the top side.
    const double sign = isTop(side) ? -1 : 1;
    if (mv.x > 600) SetTilt(side, sign * -45);
    if (mv.x < -600) SetTilt(side, sign * 45);
    // Between the limits the tilt grows evenly with speed: 300 to the right gives the bottom side
    // -22.5 and the top side 22.5.
    if (mv.x > -601 && mv.x < 601) SetTilt(side, sign * -45 * mv.x / 600);
    side.Controller.body.setLinearVelocity(3 * mv.x, 3 * mv.y);
    if (side.tuning.leanFromDrive) {
        const double r = side.Sprite->rotation, rest = restRotation(side);
        if (!isTop(side)) {
            if (mv.x > 30 && r > rest - 25) SetSideRotation(side, r - 3);
            else if (mv.x < -30 && r < rest + 25) SetSideRotation(side, r + 3);
        } else {
            if (mv.x > 30 && r < rest + 25) SetSideRotation(side, r + 3);
            else if (mv.x < -30 && r > rest - 25) SetSideRotation(side, r - 3);
        }
    }
}

void LookRelaxAndFollow(SideLook& look, double rest) {
    const double r = look.Sprite->rotation;
    // Within 1 degree of rest nothing moves, so the half-degree steps can't swing back and forth
    // around it.
    if (r > rest + 1) SetSideRotation(look, r - 0.5);
    else if (r < rest - 1) SetSideRotation(look, r + 0.5);
    look.Slash->x = look.Sprite->x;
    look.Slash->y = look.Sprite->y;
}

void SideRelaxAndFollow(Side& side) { LookRelaxAndFollow(side, restRotation(side)); }

// The tilt returns by 0.2 a call, so 45 degrees take about 225 calls. It may settle up to 0.2 away
// from zero.
void TiltRelax(Side& side) {
    const double vx = side.Controller.body.linearVelocity().x;
    if (vx > -50 && vx < 50) {
        if (Tilt(side) < 0) SetTilt(side, Tilt(side) + 0.2);
        if (Tilt(side) > 0) SetTilt(side, Tilt(side) - 0.2);
    }
}

// Slots 1 and 2 hold the bottom side's offset and step, 3 and 4 the top side's. A step of 3 lifts
// the offset to 24 in eight calls, then turns to -3 and brings it back to 0 in eight more. The
// step stays negative until the next contact.
void HitBounceStep(HitLook& look) {
    for (int i : {1, 3}) {
        double& offset = look.HitBounce[i];
        double& step = look.HitBounce[i + 1];
        if (step > 0) {
            offset += step;
            if (offset > 21) step = -3;
        } else if (offset > 0) {
            offset += step;
        } else {
            offset = 0;
        }
    }
}

void PlaceLook(const HitLook& hits, SideLook& look, const eng::DisplayObject& carrier, int id, bool hops) {
    look.Sprite->x = carrier.x;
    // The bottom side hops down the screen, the top side up it.
    const double hop = hops ? hits.HitBounce[2 * id - 1] : 0;
    look.Sprite->y = carrier.y + (id == 1 ? hop : -hop);
    look.Shadow->x = look.Sprite->x + 5;
    look.Shadow->y = look.Sprite->y + 5;
}

void PlaceSide(const HitLook& look, Side& side) {
    PlaceLook(look, side, *side.Controller.obj, side.id, side.tuning.hops);
}

}  // namespace court
