#pragma once
// Loads every music stream and sound once, in a fixed order, into the game's SoundBank.
#include "engine/audio.h"
#include "shell/game.h"

namespace game {

void LoadSoundBank(eng::Audio& audio, SoundBank& bank);

}  // namespace game
