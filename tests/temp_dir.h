#pragma once
// Private temp folders for tests. Each is made by mkdtemp, so no other test, repeat or second copy of
// the suite running on the same machine shares it, and each is removed without throwing: a clean-up
// that fails in a destructor must not end the whole binary.
#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testdir {

// A new, empty folder under the system temp folder, named skelvane-<tag>-<six random characters>.
inline std::filesystem::path make(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("skelvane-" + tag + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    return pattern;
}

inline void remove(const std::filesystem::path& dir) noexcept {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// One such folder for a scope.
struct Private {
    std::filesystem::path path;
    explicit Private(const std::string& tag) : path(make(tag)) {}
    ~Private() { testdir::remove(path); }
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;
};

// Where a test writes pictures for a person to look at: $SKELVANE_SNAPSHOT_DIR/<sub> when that is
// set (kept after the run), else <own>/<sub> under the test's own temp folder (removed with it).
inline std::filesystem::path snapshotDir(const std::filesystem::path& own, const std::string& sub) {
    const char* env = std::getenv("SKELVANE_SNAPSHOT_DIR");
    const std::filesystem::path dir = (env && *env ? std::filesystem::path(env) : own) / sub;
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testdir
