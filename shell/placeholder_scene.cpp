/*
 * Shows a plain page with a scene's name on it, in place of that scene's real content, with no
 * timers, input or way onward of its own.
 */
#include <memory>

#include "engine/engine.h"
#include "shell/scene_registry.h"

namespace game {

namespace {

class PlaceholderScene : public eng::Scene {
public:
    explicit PlaceholderScene(std::string name) : name_(std::move(name)) {}
    std::shared_ptr<eng::Group> create() override {
        auto root = eng::newGroup();
        auto background = eng::newRect(root.get(), 160, 240, 320, 480);
        background->name = "background";
        background->fill.color = {0.1, 0.2, 0.35, 1};
        auto label = eng::newText(root.get(), name_, 160, 230, 24, true);
        label->name = "placeholderName";
        eng::newText(root.get(), "(not built yet)", 160, 262, 12)->name = "placeholderNote";
        return root;
    }

private:
    std::string name_;
};

}  // namespace

// A `SceneFactory` receives only the Game, so a table entry has to bind the name itself, for
// example in a lambda.
std::unique_ptr<eng::Scene> makePlaceholderScene(Game&, const std::string& name) {
    return std::make_unique<PlaceholderScene>(name);
}

}  // namespace game
