#pragma once
// How long each sound lasts, without decoding it: read from the file's own headers and frames, or
// from the manifest the asset build writes beside the sounds ("audio/lengths.json"), so start-up
// opens no sound file at all. The manifest holds exactly what the probe gives for each file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace eng {

inline constexpr const char* kSoundLengthsFile = "audio/lengths.json";

struct SoundLength {
    double ms = 0;
    std::uintmax_t bytes = 0;  // the file's size when it was measured: a different size means it changed
    bool operator==(const SoundLength&) const = default;
};

// By the name the game loads a sound by, relative to the assets dir ("audio/whoosh.mp3").
using SoundLengths = std::map<std::string, SoundLength>;

// Length of a WAV or MP3 file read from its headers and frames; nullopt when it is neither or damaged.
std::optional<double> probeLengthMs(const std::string& path);

// The manifest's text. Lengths are written so that reading them back gives the same doubles.
std::string formatSoundLengths(const SoundLengths& lengths);
// Nothing (with why filled in) when the text is not a manifest; entries that are not a length and
// a size are left out, so those sounds are measured from their files.
std::optional<SoundLengths> parseSoundLengths(const std::string& text, std::string& why);

}  // namespace eng
