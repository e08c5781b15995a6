#pragma once
// The computer's aimed return from the top of the court: eleven aim points along the bottom half
// and its walls, a choice of point from where both sides and the ball stand, the hit's effects and
// the launch 30 ms later. A scene with a computer opponent calls it from its own contact rule.
#include <vector>

#include "court/side.h"
#include "engine/engine.h"

namespace court {

struct CourtPlay;
struct HitLook;
struct PointInPlay;

// What differs between the scenes that have a computer at the top.
struct ReturnTuning {
    int popLo = 60, popHi = 70;   // pop of the computer's sprite, percent
    bool hops = true;             // the sprite hops (`HitBounce`)
    bool keepsRallySpeed = true;  // `RallySpeed` kept (at most 900) with the trail and whoosh; else 500, no trail
    double whooshAbove = 890;
    double flashAlpha = 0.25;
    double cameraTime = 0;        // ms of the camera move; 0: 1000 less the drawn swing
    bool alwaysCharacterVoice = false;  // the voice is always the character's, never a grunt
};

// The computer at the top of the court, in the scenes that have one: its look, how it returns, its
// body, which way it runs, the aim points, and the pending return's direction, bonus and hardness.
struct ComputerSide : SideLook {
    ReturnTuning tuning;
    BodyObject Opponent;
    int oppdir = 0;
    std::vector<eng::ObjectPtr> AimPoints;
    bool opHitHard = false;
    double OppShotDirX = 0, OppShotDirY = 1, OppShotBonus = 0;
};

// Whole degrees of the direction from b to a, rounded up.
int AngleBetween(double ax, double ay, double bx, double by);

// The computer's body "opp" at (160, 60): look is its invisible display object, radius the body's;
// kinematic, so only the scene moves it. It may hit first. The top sprites follow.
void BuildComputerBody(CourtContext& c, const HitLook& hits, PointInPlay& point, ComputerSide& top,
                       const eng::ObjectPtr& look, double radius);

// The eleven aim points, invisible, into CourtGroup.
void BuildAimPoints(CourtContext& c, ComputerSide& top);

// The ball stopped at the computer: the aim (from where the bottom side stands), the effects (as its
// tuning says) and the launch timer.
void AimedReturn(CourtPlay& s, const Side& bottom, ComputerSide& top);

// The launch 30 ms after an accepted contact; a hard return adds the bottom side's soft-shot cut.
void LaunchOppShot(CourtPlay& s, const Side& bottom, ComputerSide& top);

}  // namespace court
