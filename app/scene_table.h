#pragma once
// Every scene of the game by name, the shell's own among them: the one place that knows every game
// folder, and the one list of scene names.
#include "shell/scene_registry.h"

namespace app {

game::SceneTable GameScenes();

}  // namespace app
