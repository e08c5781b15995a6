#pragma once
// What completing the arcade ladder gives: the boss unlocked and chosen, and its achievements.
#include "shell/game.h"

namespace frontend {

// Stores the boss's unlock flag and `Character` = boss (one save). While the game-services client
// is connected, unlocks the character, special-character, all-characters (when every flag is now
// set) and arcade-complete achievements, in that order. Harmless to repeat.
void CompleteArcade(game::Game& game, int boss);

}  // namespace frontend
