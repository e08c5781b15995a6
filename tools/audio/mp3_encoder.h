#pragma once
// MP3 files are made by the lame encoder from a temporary WAV (lame is deterministic and writes no tag dates).
#include <string>

#include "tools/audio/pcm.h"

namespace audiogen {

// Writes `pcm` to `mp3Path` at 96 kbit/s via `scratchWav`, which is removed afterwards.
bool encodeMp3(const Pcm& pcm, const std::string& scratchWav, const std::string& mp3Path);

}  // namespace audiogen
