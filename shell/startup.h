#pragma once
#include <string>

#include "shell/game.h"
#include "shell/scene_registry.h"

namespace game {

// Runs the game's start-up once, registers the scenes of the table, and enters firstScene, one of
// them ("loader" normally; the headless driver's --scene option names another, checked against the
// same table), without a transition.
void StartUp(eng::Engine& engine, Game& game, const SceneTable& scenes, const std::string& firstScene = "loader");

}  // namespace game
