#pragma once
// The ball, the invisible barriers and point zones, the two side walls, the collision dispatch and
// the side-wall re-launch. The ball is a sensor: the scene makes every change to its motion.
#include "match/match_state.h"

namespace match {

// The ball's fields.
bool BallAvailable(const MatchState& s);
void SetBallAvailable(MatchState& s, bool on);
int BallType(const MatchState& s);
void SetBallType(MatchState& s, int type);

void BuildBarriersAndWalls(MatchState& s);  // eleven barriers, four end caps, two walls
void BuildBall(MatchState& s);              // BallShadow, then the Ball group with image, body and trail

// Frame block: places the shadow and reads BallVX, BallVY, BallSpeed.
void BallFrameStep(MatchState& s);

void OnCollision(MatchState& s, const eng::CollisionEvent& e);
void OnWallContact(MatchState& s, const eng::ObjectPtr& wall);
void BounceOffWall(MatchState& s, int side);

// Velocity of a launch (the shot's direction times speed): sets the ball moving.
void SetBallVelocity(MatchState& s, double vx, double vy);

// The whoosh threshold at a hit: 850 at `Difficulty` 2, else 890.
double WhooshThreshold(const MatchState& s);

}  // namespace match
