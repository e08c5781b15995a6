#include "frontend/turning_rays.h"

namespace frontend {

TurningRays::TurningRays(eng::Engine& engine, eng::Group* parent, double x, double y, double size)
    : world_(std::make_unique<eng::PhysicsWorld>(engine)) {
    image_ = eng::newImage(parent, "images/rays2.png", x, y, size, size);
    image_->name = "rays";
    image_->alpha = 0.5;
    eng::BodyDef def;
    def.type = eng::BodyType::Dynamic;
    eng::Fixture f;
    f.shape = eng::Shape::circle(20);
    f.bounce = 0.7;
    f.friction = 0.5;
    f.sensor = true;
    def.fixtures.push_back(f);
    world_->addBody(image_, def).setAngularVelocity(80);
}

}  // namespace frontend
