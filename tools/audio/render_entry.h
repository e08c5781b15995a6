#pragma once
// Turns one inventory entry into its finished file on disk.
#include <string>

#include "tools/audio/inventory.h"

namespace audiogen {

struct RenderResult {
    bool ok = false;
    std::string message;  // why it failed, or a one-line summary of the clip
};

// Writes `assetsDir`/`e.path` (via a temporary name, so a failure never leaves a half file).
RenderResult renderEntry(const AudioEntry& e, const std::string& assetsDir);

}  // namespace audiogen
