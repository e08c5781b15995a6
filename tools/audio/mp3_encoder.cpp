/*
 * Encodes through an outside program: the samples go to a scratch WAV, which is deleted whether or
 * not lame succeeds.
 */
#include "tools/audio/mp3_encoder.h"

#include <cstdio>

#include "tools/audio/run_command.h"
#include "tools/audio/wav_file.h"

namespace audiogen {

bool encodeMp3(const Pcm& pcm, const std::string& scratchWav, const std::string& mp3Path) {
    if (!writeWav(scratchWav, pcm)) return false;
    const bool ok = runCommand({"lame", "--quiet", "-b", "96", scratchWav, mp3Path});
    std::remove(scratchWav.c_str());
    return ok;
}

}  // namespace audiogen
