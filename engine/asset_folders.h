#pragma once
// The asset tree's top folders: images/ and audio/. A tree missing one of them (nothing generated or
// installed) is reported on one line at start-up, and the loaders keep quiet about each of its files.
#include <string>

namespace eng {

// The missing top folders, as "images/" or "images/ and audio/"; empty when both are there.
std::string missingAssetFolders(const std::string& assetsDir);

// True when relPath's top folder is missing, so its absence was reported already.
bool inMissingAssetFolder(const std::string& assetsDir, const std::string& relPath);

}  // namespace eng
