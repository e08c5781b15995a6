// Reading a PNG row by row gives the pixels the ordinary decoder gives, for the kinds of PNG an
// asset may be, in both pixel orders; a damaged or foreign file is refused, not half read.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/image_loader.h"
#include "engine/png_rows.h"
#include "engine/texture_cache.h"
#include "tests/engine/test_render_canvas.h"

namespace {

// Pixel (x, y) of a small picture with every alpha level and colour channel apart.
Uint32 rowSample(int x, int y) { return Uint32(x * 37 % 256) << 24 | Uint32(x * 13) << 16 | Uint32(y * 29) << 8 | Uint32(x ^ y); }

std::vector<Uint32> rowsOf(const std::string& file, Uint32 format, int& w, int& h) {
    eng::PngRows rows(file, format);
    EXPECT_TRUE(rows.ok()) << rows.error();
    w = rows.width();
    h = rows.height();
    std::vector<Uint32> px(size_t(w) * size_t(h));
    // Read unevenly, as a sheet is read a row of frames at a time.
    for (int y = 0, n = 1; y < h; y += n, n = std::min(n + 2, h - y))
        EXPECT_TRUE(rows.read(reinterpret_cast<unsigned char*>(px.data() + size_t(y) * size_t(w)), w * 4, std::min(n, h - y)));
    return px;
}

TEST(PngRows, GiveTheOrdinaryDecodersPixelsForEveryKindOfPng) {
    const auto dir = rendertest::tempDir("png-rows");
    const int w = 23, h = 17;
    // With alpha, without (a 24-bit surface saves as RGB), and with a palette.
    rendertest::writePng(dir / "rgba.png", w, h, rowSample);
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
            p[0] = Uint8(x * 11), p[1] = Uint8(y * 15), p[2] = Uint8(x + y);
            static_cast<Uint8*>(indexed->pixels)[y * indexed->pitch + x] = Uint8((x + 2 * y) % 4);
        }
    IMG_SavePNG(rgb, (dir / "rgb.png").c_str());
    IMG_SavePNG(indexed, (dir / "indexed.png").c_str());
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(indexed);
    for (const char* name : {"rgba.png", "rgb.png", "indexed.png"})
        for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888)}) {
            const std::string file = (dir / name).string();
            std::string error;
            const eng::DecodedImage want = eng::DecodedImage::load(file, format, error);
            ASSERT_NE(want.get(), nullptr) << error;
            int rw = 0, rh = 0;
            const std::vector<Uint32> got = rowsOf(file, format, rw, rh);
            ASSERT_EQ(rw, w);
            ASSERT_EQ(rh, h);
            int differ = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(want.get()->pixels) +
                                                                      y * want.get()->pitch);
                    differ += row[x] != got[size_t(y) * size_t(w) + size_t(x)];
                }
            EXPECT_EQ(differ, 0) << name << " " << SDL_GetPixelFormatName(format);
        }

    // Cut short: the header reads, the rows past the cut do not.
    {
        std::ifstream in(dir / "rgba.png", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(dir / "cut.png", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
    }
    eng::PngRows cut((dir / "cut.png").string(), SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(cut.ok());
    std::vector<Uint32> px(size_t(w) * size_t(h));
    EXPECT_FALSE(cut.read(reinterpret_cast<unsigned char*>(px.data()), w * 4, h));
    EXPECT_FALSE(cut.error().empty());
    std::ofstream(dir / "text.png") << "not a picture";
    EXPECT_FALSE(eng::PngRows((dir / "text.png").string(), SDL_PIXELFORMAT_ARGB8888).ok());
    EXPECT_FALSE(eng::PngRows((dir / "none.png").string(), SDL_PIXELFORMAT_ARGB8888).ok());
    std::filesystem::remove_all(dir);
}

// A picture decoded by bands (as textures the worker cannot reach are filled) comes back whole,
// its ink found, and a damaged one is reported as failed.
TEST(PngRows, BandsOfALargePictureMakeTheWholeAndItsInk) {
    const auto dir = rendertest::tempDir("png-bands");
    const int w = 300, h = 2000;  // many bands
    auto inked = [](int x, int y) { return x >= 40 && x < 250 && y >= 700 && y < 1500; };
    rendertest::writePng(dir / "tall.png", w, h, [&](int x, int y) { return inked(x, y) ? rowSample(x, y) | 0xFF000000u : 0; });
    {
        std::ifstream in(dir / "tall.png", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(dir / "cut.png", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() * 2 / 3));
    }
    std::string error;
    const eng::DecodedImage want = eng::DecodedImage::load((dir / "tall.png").string(), SDL_PIXELFORMAT_ARGB8888, error);
    ASSERT_NE(want.get(), nullptr) << error;
    eng::ImageLoader loader;
    loader.startBands(0, (dir / "tall.png").string(), SDL_PIXELFORMAT_ARGB8888, w, h);
    loader.startBands(1, (dir / "cut.png").string(), SDL_PIXELFORMAT_ARGB8888, w, h);
    std::vector<Uint32> got(size_t(w) * size_t(h), 0x12345678u);
    int bands = 0;
    std::vector<std::string> errors(2);
    eng::TextureInfo ink;
    loader.finish(
        [&](int id, const SDL_Surface* image, const eng::SheetLayout*, const eng::TextureInfo* found, const std::string& e) {
            EXPECT_EQ(image, nullptr);
            errors[size_t(id)] = e;
            if (id == 0 && found) ink = *found;
        },
        [&](int id, int y, int rows, const unsigned char* pixels, int pitch) {
            if (id != 0) return;
            ++bands;
            for (int r = 0; r < rows; ++r)
                std::memcpy(got.data() + size_t(y + r) * size_t(w), pixels + size_t(r) * size_t(pitch), size_t(w) * 4);
        });
    EXPECT_GT(bands, 2);
    EXPECT_TRUE(errors[0].empty()) << errors[0];
    EXPECT_FALSE(errors[1].empty());
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(want.get()->pixels) + y * want.get()->pitch);
            differ += row[x] != got[size_t(y) * size_t(w) + size_t(x)];
        }
    EXPECT_EQ(differ, 0);
    // A texel wider each way than the inked block.
    EXPECT_EQ(ink.inkX, 39);
    EXPECT_EQ(ink.inkY, 699);
    EXPECT_EQ(ink.inkW, 212);
    EXPECT_EQ(ink.inkH, 802);
    std::filesystem::remove_all(dir);
}

}  // namespace
