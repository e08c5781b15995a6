#pragma once
// A court scene as the scene manager sees it: each entry makes a fresh state of the scene's own
// kind, hands it the scene's scope and lets the scene's build fill it.
#include <memory>

#include "court/court_context.h"
#include "engine/scene.h"

namespace court {

template <class State>
class CourtScene : public eng::Scene {
public:
    using Build = void (*)(State&);
    // contactHit: the "x" scenes, whose racket returns the ball at its touch.
    CourtScene(game::Game& g, bool contactHit, Build build)
        : game_(g), control_(contactHit ? ControlType::ContactHit : ControlType::ReleaseSwing), build_(build) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<State>(game_, control_);
        st_->scope = &scope;
        build_(*st_);
        return st_->SceneGroup;
    }

    // The running scene's state, or null when the scene is of another kind.
    static State* StateOf(eng::Scene* scene) {
        auto* c = dynamic_cast<CourtScene*>(scene);
        return c ? c->st_.get() : nullptr;
    }

private:
    game::Game& game_;
    ControlType control_;
    Build build_;
    std::unique_ptr<State> st_;
};

}  // namespace court
