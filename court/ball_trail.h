#pragma once
// The ball's trail: the "fire.json" effect riding in the Ball group, switched between its full
// rate, a thirtieth of it and off, with a start colour.
#include "engine/engine.h"

namespace court {

struct CourtState;

// Loads the effect into the Ball group above BallImage, off and white; TrailRate := its full rate.
void BuildBallTrail(CourtState& s);
void SetTrail(CourtState& s, double rate, double r, double g, double b);
void SetTrailRate(CourtState& s, double rate);

}  // namespace court
