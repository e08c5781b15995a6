#pragma once
#include <string>

#include "shell/game.h"
#include "shell/scene_registry.h"

namespace game {

// Runs the game's start-up once, registers the shell's scenes and those of the table, and enters
// firstScene ("loader" normally; the headless driver's --scene option names another) without a
// transition.
void StartUp(eng::Engine& engine, Game& game, const SceneTable& scenes, const std::string& firstScene = "loader");

}  // namespace game
