#pragma once
// Every scene of the game by name. The shell knows only its own scenes; the game's scenes come in
// as a table from the application, and every name without a factory gets a placeholder that says
// what it is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

using SceneFactory = std::function<std::unique_ptr<eng::Scene>(Game&)>;
// Scene name -> factory, for the scenes the game folders build.
using SceneTable = std::map<std::string, SceneFactory>;

// The 14 names, in the order of the scene table.
const std::vector<std::string>& SceneNames();

// Registers every name with the engine's scene manager: the shell's own scenes, then the table's
// factories, and a placeholder for any name still without one.
void RegisterScenes(Game& game, const SceneTable& scenes);

inline constexpr double kSceneFadeMs = 400;  // the scene manager's cross-fade

// Enters name as soon as the scene manager takes a request: a request made while a cross-fade is
// still running would be dropped, so it is retried every frame until accepted. The retry belongs
// to scope, so it dies with the scene that asked.
void EnterScene(Game& game, eng::Scope& scope, const std::string& name,
                eng::Transition transition = eng::Transition::CrossFade, double fadeMs = kSceneFadeMs);

// A plain scene that shows its own name: stands in for screens not built yet.
std::unique_ptr<eng::Scene> makePlaceholderScene(Game& game, const std::string& name);

}  // namespace game
