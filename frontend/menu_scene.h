#pragma once
// The scene "menu": the hub of the game, with the home screen and the four panels that slide
// over it (game modes, settings, characters, game services).
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

std::unique_ptr<eng::Scene> makeMenuScene(game::Game& game);

}  // namespace frontend
