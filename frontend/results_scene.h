#pragma once
// "continue": the results screen after every game of a single-player match.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

std::unique_ptr<eng::Scene> makeResultsScene(Game& game);

}  // namespace game
