#pragma once
// 16-bit PCM RIFF/WAVE files: what the game's WAV assets are and what the speech synthesiser writes.
#include <optional>
#include <string>

#include "tools/audio/pcm.h"

namespace audiogen {

// Clamps to 16 bits with rounding; returns false (and writes nothing usable) when the file cannot be written.
bool writeWav(const std::string& path, const Pcm& pcm);
// Reads 8- or 16-bit PCM; nothing when the file is missing or not a PCM WAVE.
std::optional<Pcm> readWav(const std::string& path);

}  // namespace audiogen
