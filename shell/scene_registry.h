#pragma once
// Every scene of the game by name. The application hands the shell one table of them, its own
// scenes among them; that table is the one list of names there is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

using SceneFactory = std::function<std::unique_ptr<eng::Scene>(Game&)>;
struct NamedScene {
    std::string name;
    SceneFactory factory;
};
// The scenes in the order the game meets them, the splash first.
using SceneTable = std::vector<NamedScene>;

// The table's names, in its order.
std::vector<std::string> SceneNames(const SceneTable& scenes);

// Registers every scene of the table with the engine's scene manager.
void RegisterScenes(Game& game, const SceneTable& scenes);

// The one way the game changes scene, from start-up and from every scene. Enters name as soon as
// the scene manager takes a request: a request made while a change is pending or a cross-fade is
// still running would be dropped, so it is retried every frame until accepted. The manager makes
// the change between frames, so a scene may ask from inside its own callbacks. The retry belongs
// to scope, so it dies with the scene that asked.
void EnterScene(Game& game, eng::Scope& scope, const std::string& name,
                eng::Transition transition = eng::Transition::CrossFade, double fadeMs = eng::SceneManager::kCrossFadeMs);

}  // namespace game
