#pragma once
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "startnewt": the short white pause between giving up a tournament and the next draw.
std::unique_ptr<eng::Scene> makeStartNewTournamentScene(game::Game& game);

}  // namespace frontend
