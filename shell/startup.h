#pragma once
#include <string>

#include "shell/game.h"

namespace game {

// Runs the game's start-up once, registers every scene and enters firstScene ("loader" normally;
// the headless driver's --scene option names another) without a transition.
void StartUp(eng::Engine& engine, Game& game, const std::string& firstScene = "loader");

}  // namespace game
