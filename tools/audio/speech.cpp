/*
 * Has espeak-ng write a phrase to a scratch WAV, loads that into memory and deletes the file
 * whether or not the run succeeded. A clip without samples counts as failure, so callers get
 * either audible-length data or nothing.
 */
#include "tools/audio/speech.h"

#include <cstdio>

#include "tools/audio/run_command.h"
#include "tools/audio/wav_file.h"

namespace audiogen {

std::optional<Pcm> speak(const SpeechRequest& req, const std::string& scratchWav) {
    const bool ok = runCommand({"espeak-ng", "-v", req.voice, "-s", std::to_string(req.wordsPerMinute), "-p",
                                std::to_string(req.pitch), "-a", std::to_string(req.amplitude), "-w", scratchWav,
                                req.text});
    std::optional<Pcm> pcm = ok ? readWav(scratchWav) : std::nullopt;
    std::remove(scratchWav.c_str());
    if (pcm && pcm->samples.empty()) return std::nullopt;
    return pcm;
}

}  // namespace audiogen
