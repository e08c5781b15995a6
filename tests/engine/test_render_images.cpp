// Images, sprite frames, image fills and their effects, from PNGs written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display.h"
#include "tests/engine/test_render_canvas.h"
#include "tests/temp_dir.h"

using namespace eng;
using rendertest::Canvas;
using rendertest::near;
using rendertest::Rgba;

namespace {

constexpr Uint32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF, kClear = 0;

class RenderImages : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rendertest::tempDir("images");
        // 8 × 8: opaque red square in the middle 4 × 4, transparent around it.
        rendertest::writePng(dir / "dot.png", 8, 8, [](int x, int y) {
            return (x >= 2 && x < 6 && y >= 2 && y < 6) ? kRed : kClear;
        });
        // 10 × 10: left half red, right half blue.
        rendertest::writePng(dir / "halves.png", 10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; });
        // A sheet of 2 × 2 frames of 4 × 4: red, green / blue, white.
        rendertest::writePng(dir / "sheet.png", 8, 8, [](int x, int y) {
            const Uint32 c[4] = {kRed, kGreen, kBlue, kWhite};
            return c[(y / 4) * 2 + x / 4];
        });
        canvas = std::make_unique<Canvas>(320, 480, dir.string());
    }
    void TearDown() override { testdir::remove(dir); }

    std::filesystem::path dir;
    std::unique_ptr<Canvas> canvas;
    std::shared_ptr<Group> root = newGroup();
};

TEST_F(RenderImages, ImageIsDrawnAtTheGivenSizeWhateverItsPixels) {
    newImage(root.get(), "halves.png", 160, 240, 200, 100);
    canvas->draw(*root);
    const SDL_Rect ink = canvas->ink();
    EXPECT_EQ(ink.x, 60);
    EXPECT_EQ(ink.w, 260);
    EXPECT_EQ(ink.y, 190);
    EXPECT_EQ(ink.h, 290);
    EXPECT_TRUE(near(canvas->at(100, 240), 255, 0, 0));
    EXPECT_TRUE(near(canvas->at(220, 240), 0, 0, 255));
}

TEST_F(RenderImages, MissingImageDrawsNothingAndTheRestStillShows) {
    std::filesystem::create_directory(dir / "images");  // a tree with the folder, but not this file
    testing::internal::CaptureStderr();
    newImage(root.get(), "images/nowhere.png", 100, 100, 50, 50);
    auto r = newRect(root.get(), 200, 200, 10, 10);
    r->fill.color = {0, 1, 0, 1};
    canvas->draw(*root);
    canvas->draw(*root);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("nowhere.png"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, once, not every frame: " << err;
    EXPECT_TRUE(near(canvas->at(100, 100), 0, 0, 0, 0));
    EXPECT_TRUE(near(canvas->at(200, 200), 0, 255, 0));
}

TEST_F(RenderImages, BrightnessAndHueOnImagesKeepTheirAlpha) {
    struct Case {
        double brightness, hue;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 0, 255, 0, 0},
        {-1, 0, 0, 0, 0},      // black silhouette
        {-0.5, 0, 128, 0, 0},  // dimmed
        {0.5, 0, 255, 128, 128},
        {0, 120, -1, -1, -1},  // checked below: greener than red
    };
    for (const auto& c : cases) {
        root = newGroup();
        auto back = newRect(root.get(), 160, 240, 320, 480);
        back->fill.color = {0.5, 0.5, 0.5, 1};
        auto img = newImage(root.get(), "dot.png", 160, 240, 80, 80);  // red square 140..180
        img->effect.brightness = c.brightness;
        img->effect.hue = c.hue;
        canvas->draw(*root);
        const Rgba inside = canvas->at(160, 240);
        if (c.r >= 0)
            EXPECT_TRUE(near(inside, c.r, c.g, c.b, 3))
                << "brightness " << c.brightness << ": " << inside.r << "," << inside.g << "," << inside.b;
        else
            EXPECT_GT(inside.g, inside.r);
        EXPECT_TRUE(near(canvas->at(125, 225), 128, 128, 128, 1)) << "the transparent margin stays clear";
    }
}

TEST_F(RenderImages, RepeatingFillTilesAtTheFillScale) {
    // 200 × 200 with scale 0.2: tiles of 40 × 40, one centred on the rect, each half red, half blue.
    auto r = newRect(root.get(), 160, 240, 200, 200);  // 60..260 × 140..340
    r->fill.type = Paint::Type::Image;
    r->fill.image = "halves.png";
    r->fill.repeat = true;
    r->fill.scaleX = r->fill.scaleY = 0.2;
    canvas->draw(*root);
    // The centred tile spans 140..180: red 140..160, blue 160..180; the pattern repeats every 40.
    for (int x : {145, 185, 225, 105, 65})
        EXPECT_TRUE(near(canvas->at(x, 240), 255, 0, 0)) << "x " << x;
    for (int x : {165, 205, 245, 125, 85})
        EXPECT_TRUE(near(canvas->at(x, 240), 0, 0, 255)) << "x " << x;
    EXPECT_TRUE(near(canvas->at(262, 240), 0, 0, 0, 0)) << "tiles are clipped to the shape";
    EXPECT_TRUE(near(canvas->at(58, 240), 0, 0, 0, 0));

    // Stretched instead: one red half, one blue half.
    r->fill.repeat = false;
    canvas->draw(*root);
    EXPECT_TRUE(near(canvas->at(150, 240), 255, 0, 0));
    EXPECT_TRUE(near(canvas->at(170, 240), 0, 0, 255));
}

TEST_F(RenderImages, SpriteShowsItsSheetFrameRowByRow) {
    const ImageSheet sheet{"sheet.png", 4, 4, 4};
    auto s = newSprite(root.get(), sheet, {Sequence{"one", {1}}, Sequence{"three", {3}}, Sequence{"four", {4}}});
    s->x = 160;
    s->y = 240;
    s->width = s->height = 40;
    const std::pair<const char*, Rgba> expect[] = {
        {"one", {255, 0, 0, 255}}, {"three", {0, 0, 255, 255}}, {"four", {255, 255, 255, 255}}};
    for (const auto& [seq, c] : expect) {
        s->setSequence(seq);
        canvas->draw(*root);
        EXPECT_TRUE(near(canvas->at(160, 240), c.r, c.g, c.b)) << seq;
        const SDL_Rect ink = canvas->ink();
        EXPECT_EQ(ink.w - ink.x, 40) << "drawn at the sprite's size, one frame only";
    }
}

// Turned, mirrored and smoothly scaled, a frame still shows only its own texels, turned about the
// sprite's anchor like the rest of the tree.
TEST_F(RenderImages, TurnedSpriteFrameShowsOnlyItsOwnTexels) {
    const ImageSheet sheet{"sheet.png", 4, 4, 4};
    auto s = newSprite(root.get(), sheet, {Sequence{"two", {2}}});
    s->setSequence("two");
    s->x = 160;
    s->y = 240;
    s->width = 80;
    s->height = 20;
    for (double rotation : {30.0, -60.0, 90.0, 180.0}) {
        for (double xScale : {1.0, -1.0}) {
            s->rotation = rotation;
            s->xScale = xScale;
            canvas->draw(*root);
            const double a = rotation * 3.14159265358979323846 / 180;
            // 30 points along the frame's long side, both ways from the anchor: green.
            for (int k : {-1, 1}) {
                const int x = int(std::lround(160 + k * 30 * std::cos(a))), y = int(std::lround(240 + k * 30 * std::sin(a)));
                EXPECT_TRUE(near(canvas->at(x, y), 0, 255, 0)) << rotation << " " << xScale << " at " << x << "," << y;
            }
            // 30 points across it, beyond its 10-point half height: the background.
            const int x = int(std::lround(160 - 30 * std::sin(a))), y = int(std::lround(240 + 30 * std::cos(a)));
            EXPECT_TRUE(near(canvas->at(x, y), 0, 0, 0)) << rotation << " across";
            const int others = canvas->count(0, 0, 320, 480, [](Rgba p) { return p.r > 60 || p.b > 60; });
            EXPECT_EQ(others, 0) << "no texel of a neighbouring frame, at " << rotation << " " << xScale;
        }
    }
}

}  // namespace

// An image far larger than the canvas, turned and scaled in a group, must still cover the canvas
// with the right half of the image at every pixel (SDL's software triangles go wrong when they
// reach far outside the output, so this is where clipping to the output shows).
TEST_F(RenderImages, HugeTurnedImageCoversTheCanvasWithTheRightTexels) {
    struct Case {
        double rotation, scale;
        double gx, gy;  // the group's position; the image is centred on (160, 240) in the group
        double w, h;
        bool solidRect;  // a plain-colour rect of that size instead of the image
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1000, 1100, false},       {3, 0.8, 32, 48, 1000, 1100, false},
        {-4, 0.8, 32, 48, 1000, 1100, false},  {3, 0.8, 0, 0, 1000, 1100, false},
        {30, 1, 0, 0, 3000, 3000, false},      {90, 0.8, 32, 48, 1000, 1100, false},
        {1, 1, 0, 0, 4000, 4000, false},       {-2, 0.8, 32, 48, 1000, 1100, true},
        {45, 3, -200, 100, 20000, 20000, true},
    };
    // 1000 × 1100, left half red, right half blue: as many texels as the stadium picture.
    rendertest::writePng(dir / "wide-halves.png", 1000, 1100, [](int x, int) { return x < 500 ? kRed : kBlue; });
    for (const auto& c : cases) {
        root = newGroup();
        auto g = newGroup(root.get());
        g->x = c.gx;
        g->y = c.gy;
        g->rotation = c.rotation;
        g->xScale = g->yScale = c.scale;
        if (c.solidRect) {
            auto r = newRect(g.get(), 160, 240, c.w, c.h);
            r->fill.color = {0, 1, 0, 1};
        } else {
            newImage(g.get(), "wide-halves.png", 160, 240, c.w, c.h);
        }
        canvas->draw(*root);
        const double a = c.rotation * 3.14159265358979323846 / 180, cs = std::cos(a), sn = std::sin(a);
        int wrong = 0, checked = 0;
        std::string first;
        for (int y = 0; y < 480; y += 6)
            for (int x = 0; x < 320; x += 6) {
                // The pixel centre in the group's coordinates, then across the image from its centre.
                const double dx = x + 0.5 - c.gx, dy = y + 0.5 - c.gy;
                const double lx = (cs * dx + sn * dy) / c.scale - 160, ly = (cs * dy - sn * dx) / c.scale - 240;
                const double edge = 4 / c.scale;  // pixels this near an edge may be blended either way
                const double outX = std::fabs(lx) - c.w / 2, outY = std::fabs(ly) - c.h / 2;
                if (std::fabs(outX) < edge || std::fabs(outY) < edge) continue;
                Rgba want{0, 255, 0, 255};
                if (outX > 0 || outY > 0) {
                    want = {0, 0, 0, 255};  // beyond the picture: the background
                } else if (!c.solidRect) {
                    if (std::fabs(lx) < edge + c.w / 1000) continue;  // too near the red/blue seam
                    want = lx < 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
                }
                ++checked;
                const Rgba got = canvas->at(x, y);
                if (!near(got, want.r, want.g, want.b)) {
                    if (wrong++ == 0)
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(got.r) +
                                "," + std::to_string(got.g) + "," + std::to_string(got.b);
                }
            }
        EXPECT_GT(checked, 3000);
        EXPECT_EQ(wrong, 0) << "rotation " << c.rotation << " scale " << c.scale << " size " << c.w << " × " << c.h
                            << (c.solidRect ? " rect" : " image") << ": first wrong pixel " << first;
    }
}

// A picture of many texels turned, mirrored and filling a window-sized output with its far
// corner (the stadium under a turning camera): every pixel still shows the texel under it,
// whether the picture's part on the output is turned as one copy or, skewed, drawn as triangles
// (SDL's software triangles read from outside the texture once texel coordinates times area
// pass 32 bits).
TEST_F(RenderImages, ScreenFillingTurnedPictureOfManyTexelsShowsItsOwnTexels) {
    // Cells of 100 × 100 texels, each its own colour.
    auto cell = [](int cx, int cy) { return Rgba{10 * cx + 5, 10 * cy + 5, 200, 255}; };
    rendertest::writePng(dir / "cells.png", 2000, 2200, [&](int x, int y) {
        const Rgba c = cell(x / 100, y / 100);
        return Uint32(0xFF000000u | (c.r << 16) | (c.g << 8) | c.b);
    });
    Canvas big(480, 720, dir.string());
    struct Case {
        double rotation, sx, sy;
        bool skewed;  // turned inside an unevenly scaled group, instead of scaled inside a turned one
    };
    for (const Case c : {Case{0.3, -1.1, 1.1, false}, Case{-2, -1.1, 1.1, false}, Case{0.3, -1.1, 1.2, true},
                         Case{-2, 1.2, 1.1, true}}) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << (c.skewed ? " skewed" : ""));
        root = newGroup();
        auto outer = newGroup(root.get());
        auto inner = newGroup(outer.get());
        outer->x = 240;
        outer->y = 360;
        (c.skewed ? inner : outer)->rotation = c.rotation;
        (c.skewed ? outer : inner)->xScale = c.sx;
        (c.skewed ? outer : inner)->yScale = c.sy;
        // 1000 × 1100 points, two texels a point; the output's middle shows texel (1500, 1650).
        newImage(inner.get(), "cells.png", -250, -275, 1000, 1100);
        big.draw(*root);
        const Affine turn = Affine::rotateDegrees(c.rotation), scale = Affine::scale(c.sx, c.sy);
        const Affine back = (c.skewed ? scale * turn : turn * scale).inverse();
        int wrong = 0, checked = 0;
        for (int y = 0; y < 720; y += 5)
            for (int x = 0; x < 480; x += 5) {
                const Point q = back.apply({x + 0.5 - 240, y + 0.5 - 360});
                const double tx = (q.x + 750) * 2, ty = (q.y + 825) * 2;  // the texel under the pixel
                auto nearEdge = [](double v) { return std::fabs(v - 100 * std::round(v / 100)) < 6; };
                if (nearEdge(tx) || nearEdge(ty)) continue;  // cell edges may blend either way
                const bool inside = tx > 0 && tx < 2000 && ty > 0 && ty < 2200;
                const Rgba want = inside ? cell(int(tx) / 100, int(ty) / 100) : Rgba{0, 0, 0, 255};
                ++checked;
                if (!near(big.at(x, y), want.r, want.g, want.b, 4)) ++wrong;
            }
        EXPECT_GT(checked, 9000);
        EXPECT_EQ(wrong, 0);
    }
}

namespace {

// Pixels of a with no pixel within one of it in b of about the same colour.
int differingPixels(const Canvas& a, const Canvas& b, int size) {
    int differ = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool close = false;
            for (int dy = -1; dy <= 1 && !close; ++dy)
                for (int dx = -1; dx <= 1 && !close; ++dx) {
                    const Rgba f = b.at(std::clamp(x + dx, 0, size - 1), std::clamp(y + dy, 0, size - 1));
                    close = near(a.at(x, y), f.r, f.g, f.b, 12);
                }
            differ += !close;
        }
    return differ;
}

// Pictures with wide transparent margins, or a transparent middle, are drawn from their inked
// parts only, and land exactly where the whole picture would: against the same picture with a
// nearly invisible texel in its corners and middle (so all of it counts as ink), upright, scaled,
// mirrored, turned and lightened.
TEST(RenderImageInk, TransparentPartsAreLeftOutAndTheInkLandsInPlace) {
    const rendertest::DefaultScaling scaling;
    const auto dir = rendertest::tempDir("ink");
    auto block = [](int x, int y) { return x >= 25 && x < 33 && y >= 5 && y < 12; };
    // A frame of stripes 6 texels wide round a clear 48 × 36 middle.
    auto ring = [](int x, int y) { return x < 6 || x >= 54 || y < 6 || y >= 42; };
    auto stripes = [](int x, int y) { return (x / 3 + y / 3) % 2 ? kRed : kBlue; };
    auto faint = [](int x, int y, int w, int h) {
        return (x == 0 && y == 0) || (x == w - 1 && y == h - 1) || (x == w / 2 && y == h / 2);
    };
    rendertest::writePng(dir / "margins.png", 40, 30, [&](int x, int y) { return block(x, y) ? kRed : kClear; });
    rendertest::writePng(dir / "margins-whole.png", 40, 30, [&](int x, int y) {
        return block(x, y) ? kRed : faint(x, y, 40, 30) ? 0x01FFFFFFu : kClear;
    });
    rendertest::writePng(dir / "ring.png", 60, 48, [&](int x, int y) { return ring(x, y) ? stripes(x, y) : kClear; });
    rendertest::writePng(dir / "ring-whole.png", 60, 48, [&](int x, int y) {
        return ring(x, y) ? stripes(x, y) : faint(x, y, 60, 48) ? 0x01FFFFFFu : kClear;
    });
    // Where a picture reaches past the output, SDL rounds the cut of its copy at the edge by
    // itself, a part's and the whole's a texel apart at most: a few pixels along the edges may
    // differ there.
    struct Case {
        const char* what;
        double w, h, xScale, rotation, brightness;
        int mayDiffer;
    };
    const Case cases[] = {
        {"as it is", 40, 30, 1, 0, 0, 0},
        {"scaled up", 150, 120, 1, 0, 0, 0},
        {"scaled down", 30, 23, 1, 0, 0, 0},
        {"mirrored", 120, 90, -1, 0, 0, 0},
        {"turned", 80, 64, 1, 30, 0, 0},
        {"lightened", 80, 60, 1, 0, 0.5, 0},
        {"turned, reaching out", 160, 120, 1, 30, 0, 60},
        {"large, reaching out", 300, 240, 1, 10, 0, 60},
    };
    for (const char* picture : {"margins", "ring"})
        for (const Case& c : cases) {
            Canvas cut(160, 160, dir.string()), whole(160, 160, dir.string());
            auto draw = [&](Canvas& canvas, const std::string& file) {
                auto root = newGroup();
                auto img = newImage(root.get(), file, 80, 80, c.w, c.h);
                img->xScale = c.xScale;
                img->rotation = c.rotation;
                img->effect.brightness = c.brightness;
                for (int i = 0; i < 2; ++i) canvas.draw(*root, {}, 40);  // the first frame learns the pixels
                return canvas.renderer().screensFilled();
            };
            const std::string name = picture;
            EXPECT_LT(draw(cut, name + ".png"), draw(whole, name + "-whole.png")) << picture << " " << c.what;
            EXPECT_NE(cut.ink(40).x, -1) << picture << " " << c.what;
            EXPECT_LE(differingPixels(cut, whole, 160), c.mayDiffer) << picture << " " << c.what;
        }
    std::filesystem::remove_all(dir);
}

// A sheet is kept as each frame's inked part only, and a frame lands where the whole frame would:
// against the same sheet with a nearly invisible texel in each frame's corners (so every frame
// is all ink), upright, scaled, mirrored, turned and lightened, each frame of a sheet whose
// figures stand at different places in their frames.
TEST(RenderSheetInk, TrimmedFramesLandWhereTheWholeFrameWould) {
    const rendertest::DefaultScaling scaling;
    const auto dir = rendertest::tempDir("sheet-ink");
    constexpr int kFw = 40, kFh = 30;
    // Frame k (2 × 2 frames) holds a striped block of its own size at its own place.
    auto figure = [](int k, int x, int y) {
        const int x0 = 3 + 9 * k, y0 = 2 + 5 * k, w = 12 + 3 * k, h = 9 + 2 * k;
        return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
    };
    auto colour = [&](int x, int y, bool faint) {
        const int k = (y / kFh) * 2 + x / kFw, fx = x % kFw, fy = y % kFh;
        if (figure(k, fx, fy)) return (x / 2 + y / 3) % 2 ? kRed : kGreen;
        const bool corner = (fx == 0 && fy == 0) || (fx == kFw - 1 && fy == kFh - 1);
        return faint && corner ? 0x01FFFFFFu : kClear;
    };
    rendertest::writePng(dir / "figures.png", 2 * kFw, 2 * kFh, [&](int x, int y) { return colour(x, y, false); });
    rendertest::writePng(dir / "figures-whole.png", 2 * kFw, 2 * kFh, [&](int x, int y) { return colour(x, y, true); });
    // Scaled 6.5 times and turned, SDL places the part's turned copy and the whole's at whole
    // pixels each, so they may stand half a pixel apart: the smoothed edges of the stripes differ.
    struct Case {
        const char* what;
        double w, h, xScale, rotation, brightness, hue;
        int mayDiffer;
    };
    const Case cases[] = {
        {"as it is", 40, 30, 1, 0, 0, 0, 0},          {"scaled up", 120, 90, 1, 0, 0, 0, 0},
        {"scaled down", 27, 20, 1, 0, 0, 0, 0},       {"mirrored", 100, 75, -1, 0, 0, 0, 0},
        {"turned", 80, 60, 1, 30, 0, 0, 0},           {"mirrored and turned", 80, 60, -1, -100, 0, 0, 0},
        {"lightened, hue turned", 80, 60, 1, 0, 0.5, 90, 0}, {"turned, reaching out", 260, 195, 1, 20, 0, 0, 250},
    };
    // Where the figure landed: pixels well away from the grey background (the faint texels are not).
    auto figureBox = [](const Canvas& canvas) {
        SDL_Rect box{160, 160, -1, -1};
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x)
                if (!near(canvas.at(x, y), 40, 40, 40, 12)) {
                    box.x = std::min(box.x, x);
                    box.y = std::min(box.y, y);
                    box.w = std::max(box.w, x);
                    box.h = std::max(box.h, y);
                }
        return box.w < 0 ? SDL_Rect{-1, -1, -1, -1} : box;  // x0, y0, x1, y1
    };
    for (int frame = 1; frame <= 4; ++frame)
        for (const Case& c : cases) {
            Canvas cut(160, 160, dir.string()), whole(160, 160, dir.string());
            auto draw = [&](Canvas& canvas, const std::string& file) {
                auto root = newGroup();
                auto s = newSprite(root.get(), ImageSheet{file, kFw, kFh, 4}, {Sequence{"one", {frame}}});
                s->setSequence("one");
                s->x = s->y = 80;
                s->width = c.w;
                s->height = c.h;
                s->xScale = c.xScale;
                s->rotation = c.rotation;
                s->effect.brightness = c.brightness;
                s->effect.hue = c.hue;
                canvas.draw(*root, {}, 40);
                return canvas.renderer().textures().textureBytes();
            };
            const std::string what = std::to_string(frame) + " " + c.what;
            EXPECT_LT(draw(cut, "figures.png"), draw(whole, "figures-whole.png")) << what;
            const SDL_Rect a = figureBox(cut), b = figureBox(whole);
            EXPECT_NE(a.x, -1) << what;
            for (auto [ea, eb] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.w, b.w}, {a.h, b.h}}) EXPECT_NEAR(ea, eb, c.mayDiffer ? 2 : 1) << what;
            EXPECT_LE(differingPixels(cut, whole, 160), c.mayDiffer) << what;
        }
    std::filesystem::remove_all(dir);
}

}  // namespace
