#pragma once
// "continue": the results screen after every game of a single-player match.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

std::unique_ptr<eng::Scene> makeResultsScene(game::Game& game);

}  // namespace frontend
