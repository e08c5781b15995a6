#pragma once
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"

namespace frontend {

// "tournament": the 16-player bracket, the player's next match, and the champion once it is over.
std::unique_ptr<eng::Scene> makeTournamentScene(game::Game& game);

}  // namespace frontend
