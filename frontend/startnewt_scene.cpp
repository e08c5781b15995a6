#include "frontend/startnewt_scene.h"

#include "engine/engine.h"
#include "shell/back_key.h"
#include "shell/scene_registry.h"

namespace frontend {

namespace {

class StartNewTournamentScene : public eng::Scene {
public:
    explicit StartNewTournamentScene(game::Game& g) : game_(g) {}

    std::shared_ptr<eng::Group> create() override {
        auto root = eng::newGroup();
        eng::newRect(root.get(), 160, 240, 1000, 1000)->name = "white";
        eng::Box& box = game_.scores();
        box.store("CharacterPlay", 0.0);
        box.save();
        // The tournament screen's back action would still sit in the slot and enter "menu" while this
        // pause enters "tournament": the key does nothing here, so only one change ever happens.
        game::SetBackAction(game_, scope, [] {});
        // The timer is the scene's: leaving the pause any other way cancels it.
        scope.add(game_.engine.timers.after(500, [this] { game::EnterScene(game_, scope, "tournament"); }));
        return root;
    }

private:
    game::Game& game_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeStartNewTournamentScene(game::Game& game) {
    return std::make_unique<StartNewTournamentScene>(game);
}

}  // namespace frontend
