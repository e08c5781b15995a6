/*
 * Turns touches into the player's movement and swings into ball velocity. A touch drags Finger, a
 * pivot pulls PlayerMover along, PlayerDrive passes that motion to PlayerController, and
 * PlacePlayer puts the sprites there. A swing runs through HitBall or HitBallOnContact into
 * connectingHit, which prepares the shot and sets a 30 ms timer for LaunchPlayerShot. The AllowHit
 * field on the racket zone decides whether a hit may connect. The bodies and sprites must be built
 * before touches or frame steps arrive, since these use them without a null check.
 */
#include "match/player.h"

#include <algorithm>
#include <cmath>

#include "engine/services.h"
#include "match/ball.h"
#include "match/ball_trail.h"
#include "match/hit_effects.h"
#include "match/match_scene.h"
#include "match/second_half.h"
#include "shell/voices.h"

namespace match {

namespace {

constexpr double kStartX = 160, kStartY = 420;

// A body without the field may not hit, the same as one holding 0.
bool allowHit(const BodyObject& b) {
    auto it = b.obj->fields.find("AllowHit");
    return it != b.obj->fields.end() && it->second != 0;
}

// All circles start at the same point, which lets BuildPlayerBodies weld two of them there without
// an offset.
BodyObject circleBody(MatchState& s, const char* name, double radius, double density, double bounce,
                      double friction, double damping, bool sensor, bool fixedRotation) {
    auto c = eng::newCircle(s.CourtGroup.get(), kStartX, kStartY, radius);
    c->name = name;
    c->isVisible = false;
    eng::BodyDef def;
    def.type = eng::BodyType::Dynamic;
    eng::Fixture f;
    f.shape = eng::Shape::circle(radius);
    f.density = density;
    f.bounce = bounce;
    f.friction = friction;
    f.sensor = sensor;
    def.fixtures.push_back(f);
    def.linearDamping = damping;
    def.fixedRotation = fixedRotation;
    return {c, s.world->addBody(c, def)};
}

std::shared_ptr<eng::Sprite> sprite(MatchState& s, const eng::ImageSheet& sheet,
                                    const std::vector<eng::Sequence>& seqs, const std::string& seq, double x,
                                    double y) {
    auto sp = eng::newSprite(s.CourtGroup.get(), sheet, seqs);
    sp->x = x;
    sp->y = y;
    sp->setSequence(seq);
    sp->play();
    return sp;
}

// Sprite and shadow must turn together, so rotation changes after the build go through here.
void setRotation(MatchState& s, double r) {
    s.PlayerSprite->rotation = r;
    s.PlayerShadow->rotation = r;
}

void endSwingLock(MatchState& s) {
    s.SwingLock = false;
    // Clearing RunDir makes the next move count as a new direction, which brings the run animation
    // back after the idle one.
    s.RunDir = 0;
    SetPlayerSequence(s, "idle");
}

void startSwingLock(MatchState& s) {
    // While this is set, Moved touches leave sequence and rotation alone, so a run does not cut
    // off the swing.
    s.SwingLock = true;
    s.after(300, [&s] { endSwingLock(s); });
}

void swingAnimation(MatchState& s) {
    // A negative xScale mirrors the slash for shots to the left.
    s.PlayerSlash->xScale = s.ShotDirX < 0 ? -2.4 : 2.4;
    s.PlayerSlash->alpha = 0.5;
    s.PlayerSlash->setSequence("slash");
    s.PlayerSlash->play();
    s.RunDir = 0;
    SetPlayerSequence(s, s.ShotDirX < 0 ? "righthit" : "lefthit");
}

void resetCurve(MatchState& s) {
    // A ball right of the middle at 160 curves left, any other curves right. The curve stays off
    // for 40 ms, which outlasts the 30 ms before the launch.
    s.CurveDir = s.Ball->x > 160 ? -1 : 1;
    s.CurveOn = false;
    s.after(40, [&s] { ResumeCurve(s); });
}

void checkReturnOfServe(MatchState& s) {
    if (!s.ReturnOfServe) return;
    // Cleared at once, so only the first hit after a serve is checked. A player who has come
    // forward of y 350 gets a cut of 200, which the next launch uses up.
    s.ReturnOfServe = false;
    if (s.PlayerSprite->y < 350) s.ServeReturnCut = 200;
}

void shotDirection(MatchState& s) {
    // Tilt 0 gives -90 degrees, or (0, -1), straight up the screen. Tilt 45 gives about (0.71,
    // -0.71), up and to the right.
    const eng::Point d = AngleToVector(Tilt(s) - 90);
    s.ShotDirX = d.x;
    s.ShotDirY = d.y;
}

// The launch of the contact hit: a normal ball also starts the swing lock and the swing animation.
void launchContactShot(MatchState& s) {
    if (BallType(s) != 1) {
        startSwingLock(s);
        swingAnimation(s);
    }
    LaunchPlayerShot(s);
}

// The effects and bookkeeping of a hit that connects while the player may hit (both control types).
void connectingHit(MatchState& s, double swingPower, double fingerVY, int popLo, int popHi) {
    // The right passes to the computer before the launch, so another contact during the 30 ms wait
    // cannot connect again.
    s.RacketZone.obj->fields["AllowHit"] = 0;
    if (s.Opponent.obj) s.Opponent.obj->fields["AllowHit"] = 1;
    if (s.VibeOn)
        s.after(30, [&s] {
            if (s.engine.services) s.engine.services->system().vibrate(20);
        });
    HitPop(s, s.PlayerSprite, popLo, popHi);
    FlashHit(s);
    // A finger speed of 1400 arrives as 700. The range also keeps the camera time below between
    // 200 and 500 ms.
    swingPower = std::clamp(swingPower, 500.0, 800.0);
    // Holds the ball still until the timer below launches it.
    SetBallVelocity(s, 0, 0);
    // Keep shots off the side walls' faces: near a side the shot leans back toward the middle.
    if (s.Ball->x < 40 && s.ShotDirX < 0.1) s.ShotDirX = 0.1;
    if (s.Ball->x > 280 && s.ShotDirX > -0.1) s.ShotDirX = -0.1;
    s.SoftShotCut = 0;
    // A positive y speed means the finger moves down the screen, away from the net, which softens
    // the shot: 800 cuts 200. Above 1000 the cut stays at 250 and opHitHard is set.
    if (fingerVY > 400) {
        s.SoftShotCut = fingerVY / 4;
        if (s.SoftShotCut > 250) {
            s.SoftShotCut = 250;
            s.opHitHard = true;
        }
    }
    // A swing can raise the rally speed but not lower it: at 600, a swing of 700 gives 700 and one
    // of 500 leaves 600.
    s.RallySpeed = std::min(std::max(s.RallySpeed, swingPower), 900.0);
    TrailAndWhoosh(s);

    // The previous hit's camera move may still be running and would compete with the new one for
    // the same properties.
    s.CameraTweens[1].cancel();
    eng::TweenParams cam;
    cam.x = 32;
    cam.y = 48;
    cam.xScale = 0.8;
    cam.yScale = 0.8;
    cam.rotation = s.ShotDirX * 3;
    cam.time = 1000 - swingPower;
    s.CameraTweens[1] = s.tween(s.CourtGroup, cam);

    HitShake(s);
    auto& sparks = s.HitSparks[1];
    sparks->x = s.Ball->x;
    sparks->y = s.Ball->y - 20;
    sparks->rotation = Tilt(s);
    sparks->setSequence("hit");
    sparks->play();

    // The launch reads the direction, the cuts and RallySpeed when the timer fires, so they must
    // be set before that.
    if (s.releaseSwing()) s.PlayerShotTimer = s.after(30, [&s] { LaunchPlayerShot(s); });
    else s.PlayerShotTimer = s.after(30, [&s] { launchContactShot(s); });

    HitSounds(s, s.CharacterPlay);
}

}  // namespace

// Y grows down the screen, so 0 degrees points right, 90 down and -90 up.
eng::Point AngleToVector(double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {std::cos(a), std::sin(a)};
}

// The tilt has no field of its own: it is the rotation of the controller's object, whose body is
// built with fixed rotation so that contacts do not turn it.
double Tilt(const MatchState& s) { return s.PlayerController.obj->rotation; }
void SetTilt(MatchState& s, double degrees) { s.PlayerController.obj->rotation = degrees; }

// Keeps the number in the image file name within 1 to 30 even when the stored value is damaged.
int SheetCharacter(int stored) { return stored >= 1 && stored <= 30 ? stored : 1; }

void BuildPlayerBodies(MatchState& s) {
    const bool rs = s.releaseSwing();
    s.Finger = circleBody(s, "ball2", 50, 0.1, 1, 1, 10, true, true);
    s.PlayerController = circleBody(s, "playercontroller", 20, 1, 0, 0, rs ? 20 : 15, false, true);
    // Contact control hits as soon as the ball touches this zone, and its reach shrinks from 73 to
    // 68 at Difficulty 3.
    const double reach = rs ? 90 : (s.Difficulty == 3 ? 68 : 73);
    s.RacketZone = circleBody(s, "player", reach, 0, 0, 0, 0, true, false);
    s.RacketZone.obj->fields["AllowHit"] = 1;
    // The weld carries the racket zone along with the controller, so PlayerDrive has to move only
    // one body. Both must still be at the start point when it is made.
    s.ReachWeld = s.world->newWeldJoint(s.RacketZone.body, s.PlayerController.body, kStartX, kStartY);
    s.PlayerMover = circleBody(s, "playermover", 20, 1, 0, 0, 10, true, true);
}

void BuildSheetsAndPlayerSprites(MatchState& s) {
    const bool rs = s.releaseSwing();
    s.SlashSheet = {"images/slash.png", 100, 100, 12};
    s.SlashSequences = {{"slash", {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12}, rs ? 200.0 : 170.0, 1}};
    s.HitSheet = {"images/hit.png", 72, 60, 8};
    s.HitSequences = {{"hit", {1, 2, 3, 4, 5, 6, 7, 8}, 300, 1}};
    // Index 0 is a filler, so 1 is the player and 2 the computer, as in the other per-side arrays.
    const int chars[3] = {0, SheetCharacter(s.CharacterPlay), SheetCharacter(s.opCharacter)};
    for (int i = 1; i <= 2; ++i)
        s.CharacterSheets[i] = {"images/player" + std::to_string(chars[i]) + ".png", 400, 400, 40};
    const double hitTime = rs ? 180 : 130;
    s.CharacterSequences = {
        {"idle", {1, 2, 3, 4, 5, 6, 7, 8}, 400, 0},
        {"lose", {10, 10, 10, 10, 10, 10, 10, 9}, 1000, 0},
        {"win", {33, 34, 35, 36, 37, 38, 39, 40}, 400, 0},
        {"leftrun", {11, 12, 13, 14, 15, 16}, 500, 0},
        {"rightrun", {17, 18, 19, 20, 21, 22}, 500, 0},
        {"lefthit", {23, 24, 25, 26, 27}, hitTime, 1},
        {"righthit", {28, 29, 30, 31, 32}, hitTime, 1},
    };

    for (int i = 1; i <= 2; ++i) {
        // The sparks are visible and playing from the start, so they wait far off the court until
        // a hit moves them to the ball.
        s.HitSparks[i] = sprite(s, s.HitSheet, s.HitSequences, "hit", 160000, 420);
        s.HitSparks[i]->name = i == 1 ? "HitSparks1" : "HitSparks2";
    }
    s.PlayerShadow = sprite(s, s.CharacterSheets[1], s.CharacterSequences, "idle", 165, 425);
    s.PlayerShadow->name = "PlayerShadow";
    s.PlayerShadow->xScale = s.PlayerShadow->yScale = 0.5;
    // 180 is the upright angle of the player's sprites; the lean limits and PlayerRelaxAndFollow
    // are centred on it.
    s.PlayerShadow->rotation = 180;
    s.PlayerShadow->alpha = 0.25;
    s.PlayerShadow->effect.brightness = -1;

    s.PlayerSlash = sprite(s, s.SlashSheet, s.SlashSequences, "slash", 160, 420);
    s.PlayerSlash->name = "PlayerSlash";
    s.PlayerSlash->xScale = 2.4;
    s.PlayerSlash->yScale = 3;
    s.PlayerSlash->alpha = 0;

    s.PlayerSprite = sprite(s, s.CharacterSheets[1], s.CharacterSequences, "idle", 160, 420);
    s.PlayerSprite->name = "PlayerSprite";
    s.PlayerSprite->xScale = s.PlayerSprite->yScale = 0.5;
    s.PlayerSprite->rotation = 180;
}

void BuildHitFlash(MatchState& s) {
    s.HitFlash = eng::newRect(s.SceneGroup.get(), 160, 240, 1000, 1000);
    s.HitFlash->name = "HitFlash";
    s.HitFlash->fill.color = {1, 1, 1, 1};
    // Built invisible, since it would otherwise cover the whole scene in white.
    s.HitFlash->alpha = 0;
}

void SetPlayerSequence(MatchState& s, const std::string& name) {
    for (auto* sp : {s.PlayerSprite.get(), s.PlayerShadow.get()}) {
        sp->setSequence(name);
        sp->play();
    }
}

// Returns true on each path, including touches ignored before play opens or after the end.
bool OnCourtTouch(MatchState& s, const eng::TouchEvent& e) {
    if (!s.PlayEnabled || s.ended) return true;
    switch (e.phase) {
    case eng::TouchPhase::Began: {
        if (s.releaseSwing()) s.LateHitWindow = false;
        // Screen points serve as court points: the finger's speed is what matters, not where it is.
        s.Finger.body.setPosition(e.x, e.y);  // the body too, before the joints are made
        s.PrevTouchX = e.x;
        SetTilt(s, 0);
        // Joints left by an earlier touch go first, so two sets cannot pull on the same finger
        // body.
        s.TouchJoint.remove();
        s.FingerPivot.remove();
        s.TouchJoint = s.world->newTouchJoint(s.Finger.body, e.x, e.y, {1000000, 100, 0});
        // Anchored where the mover stands now, the pivot keeps the distance between finger and
        // player, so a touch elsewhere on the court drags the player without a jump.
        s.FingerPivot = s.world->newPivotJoint(s.Finger.body, s.PlayerMover.body, s.PlayerMover.obj->x,
                                               s.PlayerMover.obj->y);
        break;
    }
    case eng::TouchPhase::Moved: {
        // A touch that began before play opened has no joint, so its moves are ignored.
        if (!s.TouchJoint.valid()) break;
        if (!s.SwingLock) {
            const double r = s.PlayerSprite->rotation;
            if (e.x < s.PrevTouchX) {
                if (s.RunDir != -1) {
                    s.RunDir = -1;
                    SetPlayerSequence(s, "leftrun");
                }
                // The limit is tested before the step, so 200 still goes to 203 and then stays
                // there.
                if (r < 201) setRotation(s, r + 3);
            } else if (e.x > s.PrevTouchX) {
                if (s.RunDir != 1) {
                    s.RunDir = 1;
                    SetPlayerSequence(s, "rightrun");
                }
                if (r > 159) setRotation(s, r - 3);
            }
        }
        s.PrevTouchX = e.x;
        s.TouchJoint.setTarget(e.x, e.y);
        break;
    }
    case eng::TouchPhase::Ended: {
        // Without a valid pivot PlayerDrive returns at once, and the controller slows down through
        // its own damping.
        s.FingerPivot.remove();
        s.FingerPivot = {};
        s.RunDir = 0;
        SetPlayerSequence(s, "idle");
        s.TouchJoint.remove();
        s.TouchJoint = {};
        if (s.releaseSwing()) {
            // Lifting the finger is the swing. Removing the joints does not clear the finger
            // body's velocity, which HitBall reads as the power.
            HitBall(s, 1);
            // For 150 ms after the swing, a ball that comes into reach is still hit, through
            // OnPlayerContact with kind 2.
            s.LateHitWindow = true;
            s.after(150, [&s] { s.LateHitWindow = false; });
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void HitBall(MatchState& s, int kind) {
    // Kind 1 is the swing itself; kind 2 is a late contact whose swing has already started the
    // lock and the animation.
    if (kind == 1) startSwingLock(s);
    const eng::Point fv = s.Finger.body.linearVelocity();
    const double fingerSpeed = std::sqrt(fv.x * fv.x + fv.y * fv.y);
    const double swingPower = fingerSpeed / 2;
    shotDirection(s);

    // How far behind the player a ball can still be hit: 70, 60 or 50 points for Difficulty 1 to
    // 3. At 3, with the player at y 420, a ball at 465 counts and one at 475 does not.
    const double reachBehind = 70 - (s.Difficulty - 1) * 10;
    const bool contact = (s.BallInReach || kind == 2) && s.Ball->y < s.PlayerSprite->y + reachBehind;
    if (contact) {
        // Starts the hop that HitBounceStep plays out and PlacePlayer adds to the sprite's y.
        s.HitBounce[2] = 3;
        resetCurve(s);
        checkReturnOfServe(s);
        if (allowHit(s.RacketZone)) connectingHit(s, swingPower, fv.y, 60, 70);
    } else if (s.SoundOn) {
        // A swing that misses is still heard; it replaces whatever plays on channel 6.
        s.engine.audio->stop(6);
        game::PlayEffect(s.game, true, game::Grunt(s.game), 6);
    }
    if (kind == 1) swingAnimation(s);
}

void HitBallOnContact(MatchState& s) {
    // There is no reach test here, because the contact itself shows that the ball is in the racket
    // zone.
    resetCurve(s);
    checkReturnOfServe(s);
    if (!allowHit(s.RacketZone)) return;
    const eng::Point fv = s.Finger.body.linearVelocity();
    const double fingerSpeed = std::sqrt(fv.x * fv.x + fv.y * fv.y);
    shotDirection(s);
    connectingHit(s, fingerSpeed / 2, fv.y, 55, 70);
}

void OnPlayerContact(MatchState& s) {
    if (s.releaseSwing()) {
        // With release swing a contact alone does not hit; it records that the ball is in reach
        // for the next release.
        s.BallInReach = true;
        if (s.LateHitWindow) HitBall(s, 2);
    } else {
        HitBallOnContact(s);
    }
}

void LaunchPlayerShot(MatchState& s) {
    if (BallType(s) == 1) {
        // Type 1 flies at a fixed 1400, untouched by the rally speed and both cuts.
        s.ShotVX = 1400 * s.ShotDirX;
        s.ShotVY = 1400 * s.ShotDirY;
        SetBallVelocity(s, s.ShotVX, s.ShotVY);
    } else {
        const double speed = s.RallySpeed - s.SoftShotCut - s.ServeReturnCut;
        SetBallVelocity(s, speed * s.ShotDirX, speed * s.ShotDirY);
        // The stored shot leaves out the serve-return cut. With RallySpeed 700 and both cuts at
        // 200 the ball starts at 300, while ShotVX and ShotVY describe 500.
        s.ShotVX = (s.RallySpeed - s.SoftShotCut) * s.ShotDirX;
        s.ShotVY = (s.RallySpeed - s.SoftShotCut) * s.ShotDirY;
    }
    s.ServeReturnCut = 0;
    // Added after the velocity is set, so the gain of 5, 10 or 15 first counts on the next shot.
    s.RallySpeed += 5 * s.Difficulty;
}

void PlayerDrive(MatchState& s) {
    if (!s.FingerPivot.valid()) return;
    const eng::Point mv = s.PlayerMover.body.linearVelocity();
    if (mv.x > 600) SetTilt(s, -45);
    if (mv.x < -600) SetTilt(s, 45);
    // Moving right aims left: 300 gives a tilt of -22.5, and from 600 on it is held at 45 degrees
    // either way.
    if (mv.x > -601 && mv.x < 601) SetTilt(s, -45 * mv.x / 600);
    // Sets the velocity afresh each frame, so the player covers three times the mover's distance
    // without building up speed.
    s.PlayerController.body.setLinearVelocity(3 * mv.x, 3 * mv.y);
    if (s.releaseSwing()) {
        const double r = s.PlayerSprite->rotation;
        if (mv.x > 30 && r > 155) setRotation(s, r - 3);
        else if (mv.x < -30 && r < 205) setRotation(s, r + 3);
    }
}

void PlayerRelaxAndFollow(MatchState& s) {
    const double r = s.PlayerSprite->rotation;
    // Returns the lean to 180 by half a degree a frame and stops within 1 degree, so the sprite
    // does not tremble around it.
    if (r > 181) setRotation(s, r - 0.5);
    else if (r < 179) setRotation(s, r + 0.5);
    s.PlayerSlash->x = s.PlayerSprite->x;
    s.PlayerSlash->y = s.PlayerSprite->y;
}

void TiltRelax(MatchState& s) {
    const double vx = s.PlayerController.body.linearVelocity().x;
    // The aim fades only while the player is nearly still. At 0.2 a frame, a full tilt of 45 takes
    // about 225 frames.
    if (vx > -50 && vx < 50) {
        if (Tilt(s) < 0) SetTilt(s, Tilt(s) + 0.2);
        if (Tilt(s) > 0) SetTilt(s, Tilt(s) - 0.2);
    }
}

void HitBounceStep(MatchState& s) {
    // Entries 1 and 3 are offsets, each followed by its step. A step of 3 climbs to 24 in eight
    // frames, turns to -3 because 24 is above 21, and is back at 0 eight frames later.
    for (int i : {1, 3}) {
        double& offset = s.HitBounce[i];
        double& step = s.HitBounce[i + 1];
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

void PlacePlayer(MatchState& s) {
    s.PlayerSprite->x = s.PlayerController.obj->x;
    // The hop moves only the sprites, not the body, so physics contacts are unaffected. HitBall's
    // depth test reads this sprite y, hop included.
    s.PlayerSprite->y = s.PlayerController.obj->y + (s.releaseSwing() ? s.HitBounce[1] : 0);
    s.PlayerShadow->x = s.PlayerSprite->x + 5;
    s.PlayerShadow->y = s.PlayerSprite->y + 5;
}

}  // namespace match
