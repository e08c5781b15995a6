#pragma once
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "arcade": the ladder of six opponents, one level at a time, and the boss once it is complete.
std::unique_ptr<eng::Scene> makeArcadeScene(game::Game& game);

}  // namespace frontend
