#pragma once
// The characters' hit and point voices, the shared grunts and the umpire's calls.
#include <optional>
#include <string>

#include "tools/audio/inventory.h"
#include "tools/audio/pcm.h"

namespace audiogen {

// Speaks the entry's words in the voice of its code and shapes it (44.1 kHz mono). Nothing when speech fails.
std::optional<Pcm> makeVoice(const AudioEntry& e, const std::string& scratchWav);
std::optional<Pcm> makeUmpireCall(const AudioEntry& e, const std::string& scratchWav);

}  // namespace audiogen
