#pragma once
// The scene "menu": the hub of the game, with the home screen and the four panels that slide
// over it (game modes, settings, characters, game services).
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

std::unique_ptr<eng::Scene> makeMenuScene(Game& game);

}  // namespace game
