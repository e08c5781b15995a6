#pragma once
// The ball's trail: the "fire.json" effect riding in the Ball group, switched between its full
// rate, a thirtieth of it and off, with a start colour.
#include "match/match_state.h"

namespace match {

// Loads the effect into the Ball group above BallImage, off and white; TrailRate := its full rate.
void BuildBallTrail(MatchState& s);
void SetTrail(MatchState& s, double rate, double r, double g, double b);
void SetTrailRate(MatchState& s, double rate);

}  // namespace match
