#pragma once
// "loader": the logo splash of every launch; hands over to "menu" at 4000 ms.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

std::unique_ptr<eng::Scene> makeLoaderScene(Game& game);

}  // namespace game
