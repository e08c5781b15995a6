/*
 * Resolves the running binary through /proc/self/exe and takes the first candidate directory that
 * exists; if none does, the compiled-in path is returned unchecked.
 */
#include "app/assets_location.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace app {

std::string defaultAssetsDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = exe.parent_path();
        for (const fs::path& dir : {bin / SKELVANE_ASSETS_FROM_BIN, bin.parent_path() / "assets"})
            if (fs::is_directory(dir, ec)) return dir.lexically_normal().string();
    }
    return SKELVANE_ASSETS_DIR;
}

}  // namespace app
