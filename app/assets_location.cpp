#include "app/assets_location.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace app {

std::string defaultAssetsDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path prefix = exe.parent_path().parent_path();
        for (const fs::path& dir : {prefix / "share" / "skelvane", prefix / "assets"})
            if (fs::is_directory(dir, ec)) return dir.string();
    }
    return SKELVANE_ASSETS_DIR;
}

}  // namespace app
