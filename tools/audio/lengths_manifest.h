#pragma once
// audio/lengths.json: every generated sound's length, so the game need not open the files at
// start-up to learn them.
#include <string>
#include <vector>

#include "tools/audio/inventory.h"

namespace audiogen {

// Measures every file of the inventory found under assetsDir (also those a --only run left as they
// were) and writes the manifest in one piece. False, with error, when a file cannot be measured or
// the manifest cannot be written.
bool writeLengthsManifest(const std::vector<AudioEntry>& inventory, const std::string& assetsDir, std::string& error);

}  // namespace audiogen
