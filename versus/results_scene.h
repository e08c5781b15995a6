#pragma once
// "continue2": the standing between the games of a two-player match, and at its end the winner's
// celebration with a rematch or the way back to the menu.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace versus {

std::unique_ptr<eng::Scene> makeResultsScene(game::Game& game);

}  // namespace versus
