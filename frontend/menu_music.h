#pragma once
#include "shell/game.h"

namespace frontend {

// The music start of the menu-type screens: only while channel 1 is silent, `myMusic` becomes the
// stored `Soundtrack`; with music on, a `Soundtrack` of 0 picks a random track (track 1 while
// `FirstGame` is true, where firstGameCase says so) and its menu member loops on channel 1.
void StartMenuMusic(game::Game& game, bool firstGameCase);

}  // namespace frontend
