/*
 * Measures the inventory's files that exist on disk, collects length and byte size by inventory
 * path, and swaps the result in as the new manifest. Files that cannot be measured are left out
 * and reported at the end, after the rest have been saved.
 */
#include "tools/audio/lengths_manifest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sound_lengths.h"

namespace audiogen {

namespace fs = std::filesystem;

bool writeLengthsManifest(const std::vector<AudioEntry>& inventory, const std::string& assetsDir, std::string& error) {
    eng::SoundLengths lengths;
    std::string unmeasured;
    for (const AudioEntry& e : inventory) {
        const fs::path file = fs::path(assetsDir) / e.path;
        std::error_code ec;
        const auto bytes = fs::file_size(file, ec);
        if (ec) continue;  // not generated (a failed job says so itself)
        const auto ms = eng::probeLengthMs(file.string());
        if (!ms) {
            unmeasured += (unmeasured.empty() ? "" : ", ") + e.path;
            continue;
        }
        lengths[e.path] = {*ms, bytes};
    }
    // A temporary file renamed into place: a reader never sees half a manifest.
    const fs::path target = fs::path(assetsDir) / eng::kSoundLengthsFile;
    // The process id keeps two runs from writing the same temporary file; staying in the target's
    // folder keeps the rename on one file system.
    const fs::path tmp = target.string() + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << eng::formatSoundLengths(lengths);
        // Also catches a failed open, since the stream stays in its failed state.
        if (!out.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        error = "cannot write " + target.string();
        return false;
    }
    if (!unmeasured.empty()) {
        error = "no length could be read from " + unmeasured;
        return false;
    }
    return true;
}

}  // namespace audiogen
