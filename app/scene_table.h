#pragma once
// The scenes the game folders build, by name: the one place that knows every game folder.
#include "shell/scene_registry.h"

namespace app {

game::SceneTable GameScenes();

}  // namespace app
