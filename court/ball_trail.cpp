/*
 * Loads the ball's particle trail and changes its rate and start colour; BuildBallTrail must run
 * first, because both setters use the effect it stores in BallTrail.
 */
#include "court/ball_trail.h"

namespace court {

void BuildBallTrail(CourtContext& c, CourtBall& b) {
    b.BallTrail = eng::ParticleEffect::load(c.engine, "fire.json", b.Ball.get());
    b.BallTrail->name = "BallTrail";
    b.TrailRate = b.BallTrail->effectRate();
    SetTrail(b, 0, 1, 1, 1);
}

void SetTrail(CourtBall& ball, double rate, double r, double g, double b) {
    SetTrailRate(ball, rate);
    ball.BallTrail->setStartColor({r, g, b, 1});
}

void SetTrailRate(CourtBall& b, double rate) { b.BallTrail->setRate(rate); }

}  // namespace court
