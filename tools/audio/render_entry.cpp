/*
 * Takes one inventory entry from description to finished audio file. The entry's kind picks a
 * generator, the resulting clip is checked, and its format picks MP3 or WAV encoding into a
 * temporary file. Only a complete encode is renamed to the target path. Each failure returns early
 * with a message that starts with the entry's path.
 */
#include "tools/audio/render_entry.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "tools/audio/effects.h"
#include "tools/audio/mp3_encoder.h"
#include "tools/audio/music.h"
#include "tools/audio/voices.h"
#include "tools/audio/wav_file.h"

namespace audiogen {

namespace fs = std::filesystem;

RenderResult renderEntry(const AudioEntry& e, const std::string& assetsDir) {
    const fs::path target = fs::path(assetsDir) / e.path;
    // Scratch names are the target's own name with a leading dot, in the same directory, so the
    // final rename stays within one directory and entries with different targets don't share
    // scratch files.
    const std::string base = (target.parent_path() / ("." + target.filename().string())).string();
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);

    std::optional<Pcm> pcm;
    if (e.what == "effect") pcm = makeEffect(e);
    else if (e.what == "music") pcm = makeMusic(e);
    else if (e.what == "umpire") pcm = makeUmpireCall(e, base + ".speech.wav");
    else if (e.what == "voice") pcm = makeVoice(e, base + ".speech.wav");
    else return {false, e.path + ": unknown kind of content \"" + e.what + "\""};
    if (!pcm || pcm->samples.empty())
        return {false, e.path + ": could not make its " + e.what + (e.what == "umpire" || e.what == "voice" ? " (is espeak-ng installed?)" : "")};
    // One NaN or infinity is enough to reject the clip, before it can reach an encoder or the
    // level figures in the summary.
    for (float s : pcm->samples)
        if (!std::isfinite(s)) return {false, e.path + ": synthesis went unstable (non-finite samples)"};

    const std::string part = base + ".part";
    const bool written = e.format == "mp3" ? encodeMp3(*pcm, base + ".lame.wav", part) : writeWav(part, *pcm);
    if (!written) {
        std::remove(part.c_str());
        return {false, e.path + (e.format == "mp3" ? ": MP3 encoding failed (is lame installed?)" : ": cannot write the WAV file")};
    }
    // Replaces an earlier render in one step on POSIX systems, so a reader sees the old file or
    // the new one.
    fs::rename(part, target, ec);
    if (ec) return {false, e.path + ": cannot move into place: " + ec.message()};
    char line[160];
    std::snprintf(line, sizeof line, "%-28s %6.2f s  peak %.2f  rms %.3f", e.path.c_str(), pcm->seconds(), peak(*pcm), rms(*pcm));
    return {true, line};
}

}  // namespace audiogen
