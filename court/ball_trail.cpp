/*
 * Controls the fire effect on the ball. BuildBallTrail must run first, since the setters use
 * BallTrail unchecked; it keeps the full rate in TrailRate and starts with the trail off.
 */
#include "court/ball_trail.h"

#include "court/court_state.h"

namespace court {

void BuildBallTrail(CourtState& s) {
    s.BallTrail = eng::ParticleEffect::load(s.engine, "fire.json", s.Ball.get());
    s.BallTrail->name = "BallTrail";
    s.TrailRate = s.BallTrail->effectRate();
    SetTrail(s, 0, 1, 1, 1);
}

void SetTrail(CourtState& s, double rate, double r, double g, double b) {
    SetTrailRate(s, rate);
    s.BallTrail->setStartColor({r, g, b, 1});
}

void SetTrailRate(CourtState& s, double rate) { s.BallTrail->setRate(rate); }

}  // namespace court
