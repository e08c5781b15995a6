#include "frontend/standin_scenes.h"

#include <string>

#include "engine/engine.h"
#include "frontend/menu_music.h"
#include "shell/mode_start.h"
#include "shell/roster.h"
#include "shell/scene_registry.h"

namespace frontend {

namespace {

// A full-screen card with a title, a line under it, a prompt and a tap anywhere.
std::shared_ptr<eng::Group> BuildCard(eng::Scope& scope, const std::string& title, const std::string& line,
                                      const std::string& prompt, std::function<void()> onTap) {
    auto root = eng::newGroup();
    auto background = eng::newRect(root.get(), 160, 240, 320, 480);
    background->name = "background";
    background->fill.color = {0.1, 0.2, 0.35, 1};
    eng::newText(root.get(), title, 160, 200, 26, true)->name = "title";
    eng::newText(root.get(), line, 160, 250, 14, false, 280)->name = "line";
    eng::newText(root.get(), prompt, 160, 330, 16, true)->name = "prompt";
    scope.add(background->addTapListener([onTap = std::move(onTap)](const eng::TapEvent&) {
        onTap();
        return true;
    }));
    return root;
}

class MenuStandIn : public eng::Scene {
public:
    explicit MenuStandIn(game::Game& g) : game_(g) {}
    std::shared_ptr<eng::Group> create() override {
        StartMenuMusic(game_, true);
        ChoosePlayCharacter(game_);  // the mode buttons keep the character the menu chose
        return BuildCard(scope, "SKELVANE", "Single match against the computer", "TAP TO PLAY", [this] {
            if (started_) return;
            started_ = true;
            FadeOutMenuMusic(game_);
            EnterScene(game_, scope, StartSingleMatch(game_));
        });
    }

private:
    game::Game& game_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<eng::Scene> makeMenuStandIn(game::Game& game) { return std::make_unique<MenuStandIn>(game); }

}  // namespace frontend
