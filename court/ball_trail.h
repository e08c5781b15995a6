#pragma once
// The ball's trail: the "fire.json" effect riding in the Ball group, switched between its full
// rate, a thirtieth of it and off, with a start colour.
#include "court/ball.h"

namespace court {

// Loads the effect into the Ball group above BallImage, off and white; TrailRate := its full rate.
void BuildBallTrail(CourtContext& c, CourtBall& b);
void SetTrail(CourtBall& ball, double rate, double r, double g, double b);
void SetTrailRate(CourtBall& b, double rate);

}  // namespace court
