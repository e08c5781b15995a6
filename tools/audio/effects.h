#pragma once
// The game's sound effects and jingles, synthesised from scratch (44.1 kHz mono).
#include <optional>

#include "tools/audio/inventory.h"
#include "tools/audio/pcm.h"

namespace audiogen {

// Nothing for an effect name this generator does not know.
std::optional<Pcm> makeEffect(const AudioEntry& e);

}  // namespace audiogen
