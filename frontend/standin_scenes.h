#pragma once
// A plain stand-in for the results screen until the real one is built: enough to play a match
// game after game from the window.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "continue": shows the games won and, when tapped, enters the next game or, once the match is
// over, "menu".
std::unique_ptr<eng::Scene> makeResultsStandIn(game::Game& game);

}  // namespace frontend
