#pragma once
// Spoken words from the espeak-ng synthesiser (a command-line run per phrase; its output is deterministic).
#include <optional>
#include <string>

#include "tools/audio/pcm.h"

namespace audiogen {

struct SpeechRequest {
    std::string voice = "en";   // espeak-ng voice and variant, e.g. "en-us+m3"
    int wordsPerMinute = 170;
    int pitch = 50;             // 0..99
    int amplitude = 120;        // 0..200
    std::string text;
};

// Mono at the synthesiser's own rate; nothing when espeak-ng is missing or fails.
std::optional<Pcm> speak(const SpeechRequest& req, const std::string& scratchWav);

}  // namespace audiogen
