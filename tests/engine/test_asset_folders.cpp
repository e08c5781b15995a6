// A missing asset tree is one line at start-up, not one line per file.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/asset_folders.h"
#include "tests/engine/test_render_canvas.h"

using namespace eng;

namespace {

// Builds an asset tree up one folder at a time in a temporary directory and checks at each step
// which top folders are reported missing and whether a file's absence is put down to its folder.
TEST(AssetFolders, MissingTopFoldersAreNamedAndTheirFilesKeptQuiet) {
    const auto dir = rendertest::tempDir("asset-folders");
    EXPECT_EQ(missingAssetFolders(dir.string()), "images/ and audio/");
    // A root that does not exist must give the same answer as an empty one.
    EXPECT_EQ(missingAssetFolders((dir / "nowhere").string()), "images/ and audio/");
    std::filesystem::create_directory(dir / "images");
    EXPECT_EQ(missingAssetFolders(dir.string()), "audio/");
    EXPECT_FALSE(inMissingAssetFolder(dir.string(), "images/ball1.png")) << "a lone missing file is still news";
    EXPECT_TRUE(inMissingAssetFolder(dir.string(), "audio/hit.mp3"));
    EXPECT_FALSE(inMissingAssetFolder(dir.string(), "share.png")) << "top-level files have no folder to blame";
    std::filesystem::create_directory(dir / "audio");
    EXPECT_EQ(missingAssetFolders(dir.string()), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
