// Images, sprite frames, image fills and their effects, from PNGs written by the tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display.h"
#include "test_render_canvas.h"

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
    void TearDown() override { std::filesystem::remove_all(dir); }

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

}  // namespace
