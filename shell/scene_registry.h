#pragma once
// Every scene of the game by name. A scene that is not built yet gets a placeholder that says
// what it is; each subsystem replaces its placeholders in scene_registry.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

using SceneFactory = std::function<std::unique_ptr<eng::Scene>(Game&)>;

// The 14 names, in the order of the scene table.
const std::vector<std::string>& SceneNames();

// Registers every name with the engine's scene manager.
void RegisterScenes(Game& game);

// Enters name as soon as the scene manager takes a request: a request made while a cross-fade is
// still running would be dropped, so it is retried every frame until accepted. The retry belongs
// to scope, so it dies with the scene that asked.
void EnterScene(Game& game, eng::Scope& scope, const std::string& name,
                eng::Transition transition = eng::Transition::CrossFade);

// A plain scene that shows its own name: stands in for screens not built yet.
std::unique_ptr<eng::Scene> makePlaceholderScene(Game& game, const std::string& name);

}  // namespace game
