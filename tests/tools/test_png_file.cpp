// The generator's PNG writer against cairo's own: the game must see exactly the pixels cairo would
// have stored, translucent edges included.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/images/png_file.h"

namespace {

namespace fs = std::filesystem;

// Draws a picture with cairo, saves the one surface through both writers, then loads each file
// back with SDL_image and compares pixel values rather than file bytes, so the two files may
// differ in compression or colour type. Both loads are converted to ARGB8888 and packed into a
// flat vector, row by row. A failed load gives an empty vector.
std::vector<uint32_t> decoded(const fs::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    EXPECT_NE(raw, nullptr) << file << ": " << IMG_GetError();
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    std::vector<uint32_t> px;
    for (int y = 0; y < s->h; ++y) {
        // pitch counts bytes and may include padding after the last pixel, so rows are stepped in
        // bytes and only w pixels are copied.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        px.insert(px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return px;
}

TEST(PngFile, DecodesToTheSamePixelsAsCairosWriter) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("skelvane_png_file_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* what;
        bool opaque;
    };
    for (const Case c : {Case{"translucent", false}, Case{"opaque", true}}) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 97, 61);
        cairo_t* cr = cairo_create(s);
        // An opaque backdrop leaves alpha full everywhere, whatever is blended on top; without it
        // the gradient's own alpha reaches the file. Cairo holds colours premultiplied while PNG
        // does not, so translucent pixels also exercise the division and its rounding.
        if (c.opaque) {
            cairo_set_source_rgb(cr, 0.2, 0.5, 0.3);
            cairo_paint(cr);
        }
        // Every alpha from 0 to 1 across, every colour down, and a soft-edged disc over it.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 97, 61);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.1, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.8, 0.4, 1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 0.9, 0.7, 0.1, 0.37);
        cairo_arc(cr, 40, 30, 21.3, 0, 6.283);
        cairo_fill(cr);
        cairo_destroy(cr);

        const fs::path theirs = dir / "cairo.png", ours = dir / "ours.png";
        ASSERT_EQ(cairo_surface_write_to_png(s, theirs.c_str()), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(imagegen::writePng(s, ours.string()), "");
        cairo_surface_destroy(s);
        const auto a = decoded(theirs), b = decoded(ours);
        // 5917 pixels. Without this, two failed loads would compare equal as empty vectors.
        ASSERT_EQ(a.size(), 97u * 61u);
        EXPECT_EQ(a, b);
    }
    // A folder that is not there is a reason, not a crash.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    EXPECT_NE(imagegen::writePng(s, (dir / "missing" / "x.png").string()), "");
    cairo_surface_destroy(s);
    fs::remove_all(dir);
}

}  // namespace
