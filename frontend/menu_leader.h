#pragma once
// The game-services side of the menu: the client is started and a sign-in asked for at every
// build, `MatchesWon` goes to the leaderboard after every sign-in, and a panel opens the client's
// leaderboard and achievement screens.
#include "frontend/menu_state.h"

namespace frontend {

void BuildLeaderPanel(MenuState& m);

// Starts the client; once it has started, asks for a sign-in.
void StartServices(MenuState& m);

}  // namespace frontend
