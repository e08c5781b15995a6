/*
 * Looks on disk for the asset tree's top folders, so that a single start-up line can stand in for
 * a warning per file.
 */
#include "engine/asset_folders.h"

#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolders[] = {"images", "audio"};
}

std::string missingAssetFolders(const std::string& assetsDir) {
    std::string missing;
    for (const char* folder : kFolders) {
        // With an error code the check does not throw: a folder that cannot be examined counts as
        // missing.
        std::error_code ec;
        if (fs::is_directory(fs::path(assetsDir) / folder, ec)) continue;
        missing += (missing.empty() ? "" : " and ") + std::string(folder) + "/";
    }
    return missing;
}

bool inMissingAssetFolder(const std::string& assetsDir, const std::string& relPath) {
    if (relPath.empty() || relPath[0] == '/') return false;
    const auto slash = relPath.find('/');
    // A bare file name has no top folder to blame.
    if (slash == std::string::npos) return false;
    std::error_code ec;
    return !fs::is_directory(fs::path(assetsDir) / relPath.substr(0, slash), ec);
}

}  // namespace eng
