#pragma once
// A plain stand-in for the menu until the real one is built: enough to start a single match from
// the window.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "menu": starts a single match when tapped.
std::unique_ptr<eng::Scene> makeMenuStandIn(game::Game& game);

}  // namespace frontend
