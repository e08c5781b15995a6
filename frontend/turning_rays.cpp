/*
 * Lets physics turn the rays: the constructor ties the image to a body in a private world and sets
 * its spin once, with no frame handler.
 */
#include "frontend/turning_rays.h"

namespace frontend {

TurningRays::TurningRays(eng::Engine& engine, eng::Group* parent, double x, double y, double size)
    : world_(std::make_unique<eng::PhysicsWorld>(engine)) {
    image_ = eng::newImage(parent, "images/rays2.png", x, y, size, size);
    image_->name = "rays";
    image_->alpha = 0.5;
    const auto def = eng::BodyDef::circle(eng::BodyType::Dynamic, 20, {.friction = 0.5, .bounce = 0.7, .sensor = true});
    world_->addBody(image_, def).setAngularVelocity(80);
}

}  // namespace frontend
