#pragma once
// How many games win a match, for the match scene's game end and every results screen alike.
#include "engine/store.h"

namespace game {

// The stored `Roundtime` (a fraction rounded down) when it is 1, 2 or 3; anything else counts as
// 2, so a damaged value can never make a match endless or decided before it starts.
int GamesToWin(const eng::Box& scores);

}  // namespace game
