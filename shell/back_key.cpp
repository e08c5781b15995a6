#include "shell/back_key.h"

#include <memory>

namespace game {

bool onKeyEvent(Game& game, const eng::KeyEvent& event) {
    if (event.keyName != "back" && event.keyName != "menu") return false;  // volume keys: the system's
    if (event.phase == "down" && event.keyName == "back" && game.backFunc) {
        // Run a copy: the action may replace the slot (a scene change sets the next scene's action).
        auto action = game.backFunc;
        action();
    }
    return true;
}

void SetBackAction(Game& game, eng::Scope& scope, std::function<void()> action) {
    auto token = std::make_shared<eng::Cancellable>();
    scope.add(eng::Handle(token));
    game.backFunc = [token, action = std::move(action)] {
        if (!token->cancelled) action();
    };
}

void InstallBackKey(Game& game) {
    game.backFunc = nullptr;
    game.engine.input.setKeyListener([&game](const eng::KeyEvent& e) { return onKeyEvent(game, e); });
}

}  // namespace game
