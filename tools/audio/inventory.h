#pragma once
// The audio inventory (tools/inventory/audio.json): every file the game loads and what goes in it.
#include <optional>
#include <string>
#include <vector>

namespace audiogen {

struct AudioEntry {
    std::string path;     // "audio/..." relative to the assets folder
    std::string kind;     // "stream" or "sound"
    std::string format;   // "mp3" or "wav"
    std::string what;     // "effect", "music", "umpire" or "voice"
    std::string effect;   // effects: which recipe
    int variant = 1;      // effects: which take of a recipe with several files
    std::string style;    // music: "match", "menu" or "practice"
    int number = 1;       // music: the track number within its style
    std::string voice;    // voices: the voice code, or "nil" for the shared grunts
    std::string mood;     // voices: "hit", "grunt", "pleased" or "disappointed"
    std::string words;    // umpire calls and voices: what is said
};

// Nothing (with `error` filled in) when the file is missing or malformed.
std::optional<std::vector<AudioEntry>> loadInventory(const std::string& file, std::string& error);

}  // namespace audiogen
