#pragma once
// The turning rays behind a character on the menu-type screens: "images/rays2.png" at alpha 0.5 on
// a small sensor body that spins at 80° per second in a zero-gravity world of its own, so it turns
// for exactly as long as the screen that owns it lives.
#include <memory>

#include "engine/engine.h"
#include "engine/physics.h"

namespace frontend {

class TurningRays {
public:
    TurningRays(eng::Engine& engine, eng::Group* parent, double x, double y, double size);
    const std::shared_ptr<eng::Image>& image() const { return image_; }

private:
    std::unique_ptr<eng::PhysicsWorld> world_;
    std::shared_ptr<eng::Image> image_;
};

}  // namespace frontend
