#pragma once
// One side of the court as a player steers it: the four bodies that turn one finger into running,
// the racket tilt, the sprites, the swing (on lifting the finger, or on contact), the connecting
// hit and its launch. How a side plays is its tuning record; the scene builds one per side.
#include <memory>
#include <string>

#include "court/court_context.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace court {

struct CourtBall;
struct CourtPlay;
struct HitLook;
struct PointInPlay;

// What differs between control types, scenes and the two sides of one scene: one column of a
// scene's tuning table. The defaults are the single-player match's release swing.
struct SideTuning {
    bool releaseSwing = true;         // the hit rule
    double reachRadius = 90;          // radius of the racket zone
    double controllerDamping = 20;    // linear damping of the controller
    double slashTime = 200, hitAnimTime = 180, sparkTime = 300;  // "slash", "lefthit"/"righthit", "hit" (ms)
    double lateHitWindow = 150;       // ms after a lift in which a contact still hits; 0 none
    double reachBehind = 0;           // a contact hits only with the ball above sprite y + this; <0 no test
    int whiffChannel = 0;             // the grunt of a swing without contact; 0 none
    bool leanFromDrive = true;        // the sprite leans with the running speed, within 155 to 205
    bool hops = true;                 // the sprite hops after a contact (`HitBounce`)
    int popLo = 60, popHi = 70;       // pop of the sprite at a connecting hit, percent
    double flashAlpha = 0.25;         // `HitFlash` peak
    double cameraScale = 0.8;         // the camera pose after the hit
    double whooshAbove = 890;         // whoosh and trail when `RallySpeed` is above this
    int voiceChannel = 6;             // the hit voice
    bool alwaysCharacterVoice = false;  // the hit voice is always the character's, never a grunt
    double shotSpeed = 0;             // `RallySpeed` at a hit: 0 from the swipe's power, else this
    double rallyStep = 5;             // `RallySpeed` added after each launch
    bool softShotArmsReturn = true;   // a soft shot cut to its cap arms the top side's hard return
    double serveDistance = 120;       // the ball served to this side lies this far in front of its sprite
    bool lostPointClearsAllowHit = true;  // losing a point takes the racket zone's `AllowHit` away
};

// What the players see of a side: its sprite, the sprite's shadow and the swing's slash. The top
// side's look is the same record whoever plays there, the computer or a second player.
struct SideLook {
    std::shared_ptr<eng::Sprite> Shadow, Slash, Sprite;
};

// The top side (id 2) plays the same rules mirrored: its sprite rests at rotation 0, its tilt,
// lean, shot direction, height test, soft shot and spark are turned end for end, and its return
// of serve is `FirstHit2`. A single-player scene has only the bottom side; its top is the computer.
struct Side : SideLook {
    int id = 1;  // 1 bottom, 2 top
    SideTuning tuning;

    std::shared_ptr<eng::Rect> TouchPad;
    BodyObject Finger, Controller, RacketZone, Mover;
    eng::Joint ReachWeld, TouchJoint, FingerPivot;
    int RunDir = 0;
    double PrevTouchX = 0;
    bool SwingLock = false;
    bool LateHitWindow = false, BallInReach = false;
    double SoftShotCut = 0, ServeReturnCut = 0;
    eng::Handle ShotTimer;
    double ShotDirX = 0, ShotDirY = -1;  // direction of the latest hit, used by its launch
};

// (cos a, sin a) of an angle in degrees.
eng::Point AngleToVector(double degrees);

// The racket tilt is the controller's rotation.
double Tilt(const Side& side);
void SetTilt(Side& side, double degrees);

// The character number whose sheet is drawn: the stored one, or 1 when it names no character.
int SheetCharacter(int stored);

// Build, with the side's start spot: the bodies and the weld; the sheets, sequences and the
// bottom side's sprites (sparks first); HitFlash is in hit_effects.h.
void BuildSideBodies(CourtContext& c, PointInPlay& point, Side& side, double x, double y);
void BuildSheetsAndPlayerSprites(CourtContext& c, HitLook& look, Side& bottom);

// Touch listener of the side's touch pad.
bool OnCourtTouch(CourtPlay& s, Side& side, const eng::TouchEvent& e);

// Sequence, or rotation, on both the sprite and its shadow.
void SetSideSequence(SideLook& look, const std::string& name);
void SetSideRotation(SideLook& look, double degrees);
// Frame steps of a look on whatever carries it: the lean relaxes toward the rest rotation and the
// slash follows the sprite; sprite and shadow sit on the carrier, lifted by side id's hop when hops.
void LookRelaxAndFollow(SideLook& look, double rest);
void PlaceLook(const HitLook& hits, SideLook& look, const eng::DisplayObject& carrier, int id, bool hops);

// Release swing: kind 1 the swing at a lift, 2 a late hit.
void HitBall(CourtPlay& s, Side& side, int kind);
// Contact hit: the ball began to overlap the racket zone.
void HitBallOnContact(CourtPlay& s, Side& side);
// The ball began to overlap the side's racket zone, for either hit rule.
void OnRacketContact(CourtPlay& s, Side& side);
// The ball left the racket zone.
void OnRacketContactEnded(Side& side);
// The launch 30 ms after a connecting hit; true when the scene launched this shot itself.
bool LaunchSideShot(CourtContext& c, CourtBall& ball, Side& side);

// Frame steps.
void SideDrive(Side& side);            // the finger drives the controller; the drive's lean
void SideRelaxAndFollow(Side& side);   // the lean relaxes; the slash follows the sprite
void TiltRelax(Side& side);            // the racket tilt relaxes while the side stands still
void HitBounceStep(HitLook& look);                // both sides' hops
void PlaceSide(const HitLook& look, Side& side);  // sprite and shadow on the controller

}  // namespace court
