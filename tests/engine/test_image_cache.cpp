// The image cache: a frame's new images decode side by side and all show in that frame, a damaged
// file draws nothing, and the images kept for later stay within the cache's budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/display.h"
#include "engine/engine.h"
#include "tests/engine/test_render_canvas.h"
#include "tests/temp_dir.h"

using namespace eng;
using rendertest::Canvas;
using rendertest::near;

namespace {

Uint32 shade(int i) { return 0xFF000000u | Uint32(20 + 20 * i) << 16 | Uint32(200 - 15 * i) << 8 | 0x40u; }

class ImageCache : public ::testing::Test {
protected:
    void SetUp() override { dir = rendertest::tempDir("cache"); }
    void TearDown() override { testdir::remove(dir); }
    std::filesystem::path dir;
};

TEST_F(ImageCache, EveryNewImageOfAFrameShowsInThatFrame) {
    Canvas canvas(320, 480, dir.string());
    auto root = newGroup();
    // More images than decoding threads, large and small, in one frame.
    for (int i = 0; i < 10; ++i) {
        const int side = i % 3 == 0 ? 600 : 16;
        rendertest::writePng(dir / ("i" + std::to_string(i) + ".png"), side, side, [i](int, int) { return shade(i); });
        newImage(root.get(), "i" + std::to_string(i) + ".png", 16 + 32 * i, 240, 30, 30);
    }
    canvas.draw(*root);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Uint32 c = shade(i);
        EXPECT_TRUE(near(canvas.at(16 + 32 * i, 240), int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255), 2));
    }
    // Drawn again from the cache, unchanged.
    canvas.draw(*root);
    EXPECT_TRUE(near(canvas.at(16, 240), 20, 200, 0x40, 2));
}

TEST_F(ImageCache, ADamagedPngDrawsNothingWithOneLineAndTheRestShows) {
    rendertest::writePng(dir / "good.png", 600, 600, [](int, int) { return 0xFFFF0000u; });
    rendertest::writePng(dir / "whole.png", 600, 600, [](int x, int) { return x < 300 ? 0xFF00FF00u : 0xFF0000FFu; });
    // A header that promises an image whose data is cut off.
    std::ifstream in(dir / "whole.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, 60);
    std::ofstream(dir / "junk.png", std::ios::binary) << "not an image at all";

    Canvas canvas(320, 480, dir.string());
    auto root = newGroup();
    newImage(root.get(), "cut.png", 80, 100, 100, 100);
    newImage(root.get(), "junk.png", 240, 100, 100, 100);
    newImage(root.get(), "good.png", 160, 300, 100, 100);
    testing::internal::CaptureStderr();
    canvas.draw(*root);
    canvas.draw(*root);
    const std::string err = testing::internal::GetCapturedStderr();
    // Ours, one a file (libpng may add its own words about the cut one).
    size_t ours = 0;
    for (size_t at = err.find("skelvane:"); at != std::string::npos; at = err.find("skelvane:", at + 1)) ++ours;
    EXPECT_EQ(ours, 2u) << err;
    EXPECT_NE(err.find("cut.png"), std::string::npos) << err;
    EXPECT_NE(err.find("junk.png"), std::string::npos) << err;
    EXPECT_TRUE(near(canvas.at(80, 100), 0, 0, 0));
    EXPECT_TRUE(near(canvas.at(240, 100), 0, 0, 0));
    EXPECT_TRUE(near(canvas.at(160, 300), 255, 0, 0));
}

// Every snapshot draws with a renderer of its own: an engine still says once that a file cannot be
// loaded, and the next engine (a test run again, say) says it again.
TEST_F(ImageCache, AnUnloadableImageIsReportedOncePerEngine) {
    std::ofstream(dir / "junk.png", std::ios::binary) << "not an image at all";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = (dir / ("data" + std::to_string(run))).string();
        o.assetsDir = dir.string();
        eng::Engine engine(o);
        newImage(engine.stage.get(), "junk.png", 160, 240, 100, 100);
        testing::internal::CaptureStderr();
        for (int shot = 0; shot < 2; ++shot) EXPECT_TRUE(eng::renderSnapshotPng(engine, (dir / "shot.png").string()));
        const std::string err = testing::internal::GetCapturedStderr();
        size_t lines = 0;
        for (size_t at = err.find("junk.png"); at != std::string::npos; at = err.find("junk.png", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << err;
    }
}

TEST_F(ImageCache, ImagesNoLongerDrawnAreFreedBeyondTheBudget) {
    // 8 MB each: a dozen is more than the budget holds.
    constexpr int kSide = 1448, kCount = 16;
    for (int i = 0; i < kCount; ++i)
        rendertest::writePng(dir / ("big" + std::to_string(i) + ".png"), kSide, kSide, [i](int, int) { return shade(i); });
    Canvas canvas(64, 64, dir.string());
    TextureCache& cache = canvas.renderer().textures();
    const size_t one = size_t(kSide) * kSide * 4;
    for (int i = 0; i < kCount; ++i) {
        auto root = newGroup();
        newImage(root.get(), "big" + std::to_string(i) + ".png", 32, 32, 64, 64);
        // Three frames each, so the one before is no longer in use.
        for (int f = 0; f < 3; ++f) canvas.draw(*root);
        EXPECT_LE(cache.imageBytes(), TextureCache::kImageBudgetBytes + one) << i;
        const Uint32 c = shade(i);
        EXPECT_TRUE(near(canvas.at(32, 32), int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255), 2)) << i;
    }
    EXPECT_LT(cache.numImages(), size_t(kCount));
    // The first one was freed; drawn again it loads again.
    auto again = newGroup();
    newImage(again.get(), "big0.png", 32, 32, 64, 64);
    canvas.draw(*again);
    EXPECT_TRUE(near(canvas.at(32, 32), 20, 200, 0x40, 2));
}

}  // namespace
