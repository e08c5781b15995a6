#pragma once
// The fireworks of a finished match, shared by both results screens: rockets and sprays into
// `levelGroup` every 200 ms, 30 of each, with the fireworks sound.
#include <array>

#include "shell/game.h"

namespace game {

using FireworksTimers = std::array<eng::Handle, 2>;  // rockets, sprays

// Lets the screen dim again, shows `levelGroup`, starts both timers and, with sound on, plays
// `fireworksSound` once on channel. The caller holds the timers for StopFireworks.
FireworksTimers StartFireworks(Game& game, bool soundOn, int channel);

// No more launches, and the layer hidden; sparks in flight finish unseen.
void StopFireworks(Game& game, FireworksTimers& timers);

}  // namespace game
