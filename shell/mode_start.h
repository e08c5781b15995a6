#pragma once
// How each mode starts a match: the store writes and globals that the screens leading into a court
// share, so the menu, the arcade, the tournament and the rematch all start a match the same way.
#include "shell/game.h"

namespace game {

// `Round` 1, both game counts 0, `CharacterPlay` and `opCharacter` chosen, `GameType` "Single"
// and `FirstGame` false, saved.
void StartSingleMatch(Game& game);

}  // namespace game
