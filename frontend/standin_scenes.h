#pragma once
// Plain stand-ins for the menu and the results screen until the real screens are built: enough to
// start a single match from the window and to play it game after game.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "menu": starts a single match when tapped.
std::unique_ptr<eng::Scene> makeMenuStandIn(game::Game& game);
// "continue": shows the games won and, when tapped, enters the next game or, once the match is
// over, "menu".
std::unique_ptr<eng::Scene> makeResultsStandIn(game::Game& game);

}  // namespace frontend
