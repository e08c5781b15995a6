#pragma once
// The computer's aimed return from the top of the court: eleven aim points along the bottom half
// and its walls, a choice of point from where both sides and the ball stand, the hit's effects and
// the launch 30 ms later. A scene with a computer opponent calls it from its own contact rule.
#include "engine/engine.h"

namespace court {

struct CourtState;

// What differs between the scenes that have a computer at the top.
struct ReturnTuning {
    int popLo = 60, popHi = 70;   // pop of OppSprite, percent
    bool hops = true;             // the sprite hops (`HitBounce`)
    bool keepsRallySpeed = true;  // `RallySpeed` kept (at most 900) with the trail and whoosh; else 500, no trail
    double whooshAbove = 890;
    double flashAlpha = 0.25;
    double cameraTime = 0;        // ms of the camera move; 0: 1000 less the drawn swing
    bool alwaysCharacterVoice = false;  // the voice is always the character's, never a grunt
};

// Whole degrees of the direction from b to a, rounded up.
int AngleBetween(double ax, double ay, double bx, double by);

// The eleven aim points, invisible, into CourtGroup.
void BuildAimPoints(CourtState& s);

// The ball stopped at the computer: the aim, the effects and the launch timer.
void AimedReturn(CourtState& s, const ReturnTuning& t);

// The launch 30 ms after an accepted contact.
void LaunchOppShot(CourtState& s);

}  // namespace court
