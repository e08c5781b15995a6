#pragma once
// The ball, the invisible barriers and point zones, the two side walls and the side-wall re-launch.
// The ball is a sensor: the scene makes every change to its motion.
#include "engine/engine.h"

namespace court {

struct CourtState;

// The ball's fields.
bool BallAvailable(const CourtState& s);
void SetBallAvailable(CourtState& s, bool on);
int BallType(const CourtState& s);
void SetBallType(CourtState& s, int type);

void BuildBarriersAndWalls(CourtState& s);  // eleven barriers, four end caps, two walls
// BallShadow, then the Ball group at (x, y) with image, body and trail.
void BuildBall(CourtState& s, double x, double y);

// Frame step: places the shadow and reads BallVX, BallVY, BallSpeed.
void BallFrameStep(CourtState& s);

// The ball met a side wall: the bar shakes, the ball stops and bounces off 15 ms later.
void OnWallContact(CourtState& s, const eng::ObjectPtr& wall);
void BounceOffWall(CourtState& s, int side);

// Velocity of a launch (the shot's direction times speed): sets the ball moving.
void SetBallVelocity(CourtState& s, double vx, double vy);

}  // namespace court
