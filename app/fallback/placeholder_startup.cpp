// Stand-in start-up used only while the game's own StartUp is not linked in: it is weak and sits in
// the last library on the link line, so the real one always wins.
#include "engine/engine.h"
#include "shell/startup.h"

namespace game {

namespace {
class PlaceholderScene : public eng::Scene {
public:
    std::shared_ptr<eng::Group> create() override {
        auto g = eng::newGroup();
        auto r = eng::newRect(g.get(), 160, 240, 200, 120);
        r->name = "PlaceholderBox";
        r->fill.color = {0.2, 0.5, 0.3, 1};
        auto t = eng::newText(g.get(), "skelvane", 160, 240, 24, true);
        t->name = "PlaceholderText";
        return g;
    }
};
}  // namespace

__attribute__((weak)) void StartUp(eng::Engine& engine, Game&, const std::string& firstScene) {
    engine.scenes->registerScene("placeholder", [] { return std::make_unique<PlaceholderScene>(); });
    engine.scenes->registerScene("loader", [] { return std::make_unique<PlaceholderScene>(); });
    engine.scenes->gotoScene(firstScene, eng::Transition::None);
}

}  // namespace game
