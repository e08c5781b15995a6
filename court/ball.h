#pragma once
// The ball, the invisible barriers and point zones, the two side walls and the side-wall re-launch.
// The ball is a sensor: the scene makes every change to its motion.
#include <memory>
#include <vector>

#include "court/court_context.h"
#include "engine/engine.h"
#include "engine/particle_effect.h"

namespace court {

// The ball with the bodies it meets and its trail.
struct CourtBall {
    std::vector<BodyObject> Barriers;
    std::vector<BodyObject> Walls;  // [0] left bar, [1] right bar, then the four end caps (no body)
    std::shared_ptr<eng::Group> Ball;
    eng::Body BallBody;
    std::shared_ptr<eng::Image> BallImage, BallShadow;
    std::shared_ptr<eng::ParticleEffect> BallTrail;
    double TrailRate = 0;  // the effect's full emission rate, particles per second
    double RallySpeed = 500;
    double WallHitVX = 0, ShotVX = 0, ShotVY = 0;
    bool WallShakeReady = true;
    // The ball's velocity as read at the start of this frame's ball step.
    double BallVX = 0, BallVY = 0, BallSpeed = 0;
};

// The ball's fields.
bool BallAvailable(const CourtBall& b);
void SetBallAvailable(CourtBall& b, bool on);
int BallType(const CourtBall& b);
void SetBallType(CourtBall& b, int type);
void BuildBarriersAndWalls(CourtContext& c, CourtBall& b);  // eleven barriers, four end caps, two walls
// BallShadow, then the Ball group at (x, y) with image, body and trail.
void BuildBall(CourtContext& c, CourtBall& b, double x, double y);
// Frame step: places the shadow and reads BallVX, BallVY, BallSpeed.
void BallFrameStep(CourtBall& b);
// The ball met a side wall: the bar shakes, the ball stops and bounces off 15 ms later.
void OnWallContact(CourtContext& c, CourtBall& b, const eng::ObjectPtr& wall);
void BounceOffWall(CourtBall& b, int side);
// Velocity of a launch (the shot's direction times speed): sets the ball moving.
void SetBallVelocity(CourtBall& b, double vx, double vy);

}  // namespace court
