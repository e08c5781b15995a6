// The installed tree, as a packager makes it (the install run into a fresh prefix): the launcher, the
// AppStream metadata (checked by appstreamcli where it is installed) and the icon at every size
// of the hicolor theme, each file of the size its folder says.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/file_text.h"
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The width and height in a PNG's header; 0 × 0 when it is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& p) {
    const std::string b = readAll(p);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0 || b.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(b[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

class Installed : public ::testing::Test {
protected:
    // The app folder's install script holds every install rule (checked below), and running it by
    // itself installs what cmake --install does without writing a manifest into the build tree.
    static void SetUpTestSuite() {
        root = testdir::make("install");
        prefix = root / "usr";
        const fs::path logFile = root / "install.log";
        const std::string cmd = std::string("'") + SKELVANE_CMAKE + "' -DCMAKE_INSTALL_PREFIX='" + prefix.string() +
                                "' -P '" + SKELVANE_BUILD_DIR + "/app/cmake_install.cmake' > '" + logFile.string() +
                                "' 2>&1";
        const int st = std::system(cmd.c_str());
        installed = WIFEXITED(st) && WEXITSTATUS(st) == 0;
        log = readAll(logFile);
    }
    static void TearDownTestSuite() { testdir::remove(root); }
    void SetUp() override { ASSERT_TRUE(installed) << log; }

    static inline fs::path root, prefix;
    static inline bool installed = false;
    static inline std::string log;
    static constexpr const char* kMetainfo = "share/metainfo/com.vortelk.skelvane.metainfo.xml";
};

TEST_F(Installed, HoldsTheLauncherItsMetadataAndTheIconAtEverySize) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/skelvane"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/skelvane.desktop"));
    const std::string meta = readAll(prefix / kMetainfo);
    ASSERT_FALSE(meta.empty()) << "no " << kMetainfo;
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">skelvane.desktop</launchable>"), std::string::npos);
    EXPECT_NE(meta.find(std::string("<release version=\"") + SKELVANE_VERSION + "\""), std::string::npos)
        << "the metadata lists no release of this version";
    for (uint32_t size : {32u, 48u, 64u, 128u, 256u}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / dim / "apps/skelvane.png";
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
        EXPECT_FALSE(fs::exists(prefix / "share/skelvane/icon" / dim)) << "the desktop's icons stay out of the game's data";
    }
    EXPECT_EQ(pngSize(prefix / "share/skelvane/icon/skelvane.png"), std::make_pair(256u, 256u)) << "the window's icon";
}

// No other folder installs anything, so the app folder's script is the whole install.
TEST_F(Installed, OnlyTheAppFolderHasInstallRules) {
    std::error_code ec;
    int scripts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SKELVANE_BUILD_DIR, ec)) {
        if (entry.path().filename() != "cmake_install.cmake") continue;
        ++scripts;
        if (entry.path().parent_path().filename() != "app") {
            EXPECT_EQ(readAll(entry.path()).find("file(INSTALL"), std::string::npos) << entry.path();
        }
    }
    EXPECT_FALSE(ec) << ec.message();
    EXPECT_GT(scripts, 5);
}

TEST_F(Installed, MetadataPassesTheAppStreamValidator) {
    if (std::system("command -v appstreamcli > /dev/null 2>&1") != 0) GTEST_SKIP() << "no appstreamcli";
    const fs::path out = root / "validate.txt";
    const std::string cmd =
        "appstreamcli validate --no-net '" + (prefix / kMetainfo).string() + "' > '" + out.string() + "' 2>&1";
    const int st = std::system(cmd.c_str());
    const std::string said = readAll(out);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << said;
}

}  // namespace
