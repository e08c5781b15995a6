/*
 * Loads the trail and sets its rate and colour; both setters need BuildBallTrail to have run.
 */
#include "match/ball_trail.h"

namespace match {

void BuildBallTrail(MatchState& s) {
    s.BallTrail = eng::Emitter::load(s.engine, "fire.json", s.Ball.get());
    s.BallTrail->name = "BallTrail";
    // Read before SetTrail turns the rate to 0, or the full rate would be lost.
    s.TrailRate = s.BallTrail->effectRate();
    SetTrail(s, 0, 1, 1, 1);
}

void SetTrail(MatchState& s, double rate, double r, double g, double b) {
    SetTrailRate(s, rate);
    s.BallTrail->setStartColor({r, g, b, 1});
}

void SetTrailRate(MatchState& s, double rate) { s.BallTrail->setRate(rate); }

}  // namespace match
