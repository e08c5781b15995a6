#pragma once
// The looping music tracks: each composed from its own style (key, mode, tempo, groove, instruments)
// and a seed, then rendered onto a wrapping canvas so the end flows straight back into the start.
#include <optional>

#include "tools/audio/inventory.h"
#include "tools/audio/pcm.h"

namespace audiogen {

// Stereo 44.1 kHz for the MP3 tracks, mono 22.05 kHz for the WAV ones. Nothing for an unknown style.
std::optional<Pcm> makeMusic(const AudioEntry& e);

}  // namespace audiogen
