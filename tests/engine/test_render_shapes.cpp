// Shapes, transforms, alpha and fill effects checked by the pixels they leave.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "tests/engine/test_render_canvas.h"

using namespace eng;
using rendertest::Canvas;
using rendertest::near;
using rendertest::Rgba;

namespace {

// Draws small trees of groups and shapes onto an off-screen canvas and checks them by single
// pixels and by the bounding box of the ink. A test builds its tree, draws it and only then reads
// back, so a change to the tree needs another draw to show. Callers often drop the pointer
// solidRect returns, which relies on the parent keeping its children alive. Canvases are reused
// for new trees, so the checks count on a draw leaving nothing of the last one. Ink boxes carry
// the right and bottom edges in w and h, not sizes.
std::shared_ptr<Rect> solidRect(Group* parent, double x, double y, double w, double h, Color c) {
    auto r = newRect(parent, x, y, w, h);
    r->fill.color = c;
    return r;
}

bool isRed(Rgba c) { return near(c, 255, 0, 0); }

TEST(RenderShapes, RectCoversItsAnchoredBox) {
    struct Case {
        double ax, ay;
        SDL_Rect expect;  // x0, y0, x1, y1 in pixels
    };
    // The box starts at position minus anchor times size. Anchor 0.5 gives x 100 - 0.5 × 40 = 80
    // and y 100 - 0.5 × 20 = 90; anchor 1 gives 60 and 80.
    const Case cases[] = {
        {0.5, 0.5, {80, 90, 120, 110}},
        {0, 0, {100, 100, 140, 120}},
        {1, 1, {60, 80, 100, 100}},
    };
    Canvas canvas;
    for (const auto& c : cases) {
        auto root = newGroup();
        auto r = solidRect(root.get(), 100, 100, 40, 20, {1, 0, 0, 1});
        r->anchorX = c.ax;
        r->anchorY = c.ay;
        canvas.draw(*root);
        const SDL_Rect ink = canvas.ink();
        EXPECT_EQ(ink.x, c.expect.x) << "anchor " << c.ax;
        EXPECT_EQ(ink.y, c.expect.y) << "anchor " << c.ax;
        EXPECT_EQ(ink.w, c.expect.w) << "anchor " << c.ax;
        EXPECT_EQ(ink.h, c.expect.h) << "anchor " << c.ax;
        // Since w and h hold far edges, half the sum is the middle of the box: (80 + 120) / 2 =
        // 100 for the first case.
        EXPECT_TRUE(isRed(canvas.at((c.expect.x + c.expect.w) / 2, (c.expect.y + c.expect.h) / 2)));
    }
}

TEST(RenderShapes, NestedGroupsRotateMirrorAndScale) {
    Canvas canvas;
    // A 20 × 10 bar 50 points right of a group's origin.
    auto drawBar = [&](double rotation, double xScale, double yScale) {
        auto root = newGroup();
        auto outer = newGroup(root.get());
        outer->x = 160;
        outer->y = 240;
        auto inner = newGroup(outer.get());
        inner->rotation = rotation;
        inner->xScale = xScale;
        inner->yScale = yScale;
        // In inner's coordinates the bar covers 40..60 × -5..5. Outer only moves the origin to
        // (160, 240), so each expected edge is that box turned, mirrored or scaled and then
        // shifted by it.
        solidRect(inner.get(), 50, 0, 20, 10, {1, 0, 0, 1});
        canvas.draw(*root);
        return canvas.ink();
    };
    // Clockwise on screen: +x turns into +y.
    SDL_Rect r = drawBar(90, 1, 1);
    // A quarter turn sends (x, y) to (-y, x), so the bar becomes -5..5 × 40..60, and adding the
    // origin gives 155..165 × 280..300.
    EXPECT_EQ(r.x, 155);
    EXPECT_EQ(r.w, 165);
    EXPECT_EQ(r.y, 280);
    EXPECT_EQ(r.h, 300);
    // Mirrored: the bar lands left of the origin.
    r = drawBar(0, -1, 1);
    // The x range 40..60 flips to -60..-40, which lands at 100..120. The left edge must still be
    // the smaller number after the flip.
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.w, 120);
    EXPECT_EQ(r.y, 235);
    // Scaled twice: twice the distance and size.
    r = drawBar(0, 2, 2);
    EXPECT_EQ(r.x, 240);
    EXPECT_EQ(r.w, 280);
    EXPECT_EQ(r.y, 230);
    EXPECT_EQ(r.h, 250);
}

TEST(RenderShapes, CanvasToPixelsScalesTheWholeTree) {
    Canvas canvas(640, 960);
    auto root = newGroup();
    solidRect(root.get(), 100, 100, 40, 20, {1, 0, 0, 1});
    // The extra transform applies on top of the tree's own: the box 80..120 × 90..110 doubles in
    // position as well as in size. The canvas is twice as large to match.
    canvas.draw(*root, Affine::scale(2, 2));
    const SDL_Rect ink = canvas.ink();
    EXPECT_EQ(ink.x, 160);
    EXPECT_EQ(ink.y, 180);
    EXPECT_EQ(ink.w, 240);
    EXPECT_EQ(ink.h, 220);
}

TEST(RenderShapes, AlphaMultipliesDownAndHiddenSubtreesVanish) {
    Canvas canvas;
    auto root = newGroup();
    auto half = newGroup(root.get());
    half->alpha = 0.5;
    auto quarter = solidRect(half.get(), 50, 50, 20, 20, {1, 1, 1, 1});
    quarter->alpha = 0.5;
    auto hidden = newGroup(root.get());
    hidden->isVisible = false;
    solidRect(hidden.get(), 150, 50, 20, 20, {1, 1, 1, 1});
    auto clear = newGroup(root.get());
    clear->alpha = 0;
    solidRect(clear.get(), 250, 50, 20, 20, {1, 1, 1, 1});
    canvas.draw(*root);
    // Alpha multiplies along the path from the root: 0.5 × 0.5 = 0.25, and 0.25 × 255 is about 64.
    // Without the group's share the pixel would be near 128.
    EXPECT_NEAR(canvas.at(50, 50).r, 64, 3);  // white at 0.25 over black
    EXPECT_TRUE(near(canvas.at(150, 50), 0, 0, 0, 0));
    EXPECT_TRUE(near(canvas.at(250, 50), 0, 0, 0, 0));
}

TEST(RenderShapes, DrawingOrderIsInsertionOrder) {
    Canvas canvas;
    auto root = newGroup();
    solidRect(root.get(), 100, 100, 40, 40, {1, 0, 0, 1});
    auto top = solidRect(root.get(), 110, 110, 40, 40, {0, 0, 1, 1});
    canvas.draw(*root);
    // The red box spans 80..120 and the blue one 90..130 on both axes, so this pixel lies in the
    // overlap and shows whichever is drawn last.
    EXPECT_TRUE(near(canvas.at(110, 110), 0, 0, 255));
    top->toBack();
    canvas.draw(*root);
    EXPECT_TRUE(isRed(canvas.at(110, 110)));
}

TEST(RenderShapes, RoundedCornersStayClearAndStrokeStraddlesTheEdge) {
    Canvas canvas;
    auto root = newGroup();
    auto rr = newRoundedRect(root.get(), 160, 240, 100, 100, 20);  // box 110..210 × 190..290
    rr->fill.color = {1, 0, 0, 1};
    canvas.draw(*root);
    // The corner arc is centred on (130, 210) with radius 20. This pixel is about 26 away from
    // that centre, the one at (117, 197) about 18.
    EXPECT_TRUE(near(canvas.at(111, 191), 0, 0, 0, 0)) << "the corner is cut away";
    EXPECT_TRUE(isRed(canvas.at(111, 240))) << "the straight edge is filled";
    EXPECT_TRUE(isRed(canvas.at(117, 197))) << "inside the arc";

    auto framed = solidRect(root.get(), 60, 60, 40, 40, {1, 0, 0, 1});  // 40..80
    // The stroke is centred on the edge at 40, so a width of 4 covers 38..42. That leaves 45 to
    // the fill and 36 blank.
    framed->strokeWidth = 4;
    framed->strokeColor = {0, 1, 0, 1};
    canvas.draw(*root);
    EXPECT_TRUE(near(canvas.at(39, 60), 0, 255, 0)) << "outside half of the stroke";
    EXPECT_TRUE(near(canvas.at(41, 60), 0, 255, 0)) << "inside half of the stroke";
    EXPECT_TRUE(isRed(canvas.at(45, 60)));
    EXPECT_TRUE(near(canvas.at(36, 60), 0, 0, 0, 0));
}

TEST(RenderShapes, CircleFillsItsRadiusOnly) {
    Canvas canvas;
    auto root = newGroup();
    auto c = newCircle(root.get(), 160, 240, 30);
    c->fill.color = {0, 0, 1, 1};
    canvas.draw(*root);
    EXPECT_TRUE(near(canvas.at(160, 240), 0, 0, 255));
    EXPECT_TRUE(near(canvas.at(160 + 28, 240), 0, 0, 255));
    // 22 right and 22 down is about 31 from the centre, just past the radius of 30, though a plain
    // square of the same size would cover it.
    EXPECT_TRUE(near(canvas.at(160 + 22, 240 + 22), 0, 0, 0, 0)) << "outside the circle, inside its box";
    const SDL_Rect ink = canvas.ink();
    EXPECT_NEAR(ink.x, 130, 1);
    EXPECT_NEAR(ink.w, 190, 1);
}

TEST(RenderShapes, SolidFillEffects) {
    struct Case {
        double brightness, hue;
        int r, g, b;
    };
    // Orange (1, 0.5, 0): darkened, silhouetted, lightened; pure red turned by 120° is greenish.
    const Case cases[] = {
        {-1, 0, 0, 0, 0},
        {-0.5, 0, 128, 64, 0},
        {0.5, 0, 255, 191, 128},
        {1, 0, 255, 255, 255},
    };
    Canvas canvas;
    for (const auto& c : cases) {
        auto root = newGroup();
        // The backdrop keeps the black silhouette from passing by mistake: if the shape were not
        // drawn at all, the pixel would be grey instead of black.
        solidRect(root.get(), 160, 240, 320, 480, {0.5, 0.5, 0.5, 1});  // grey backdrop
        auto r = solidRect(root.get(), 160, 240, 40, 40, {1, 0.5, 0, 1});
        // Negative values scale towards black, positive ones move towards white. At 0.5 green goes
        // from 0.5 to 0.5 + 0.5 × 0.5 = 0.75, which is 191, and blue from 0 to 0.5, which is 128.
        r->effect.brightness = c.brightness;
        r->effect.hue = c.hue;
        canvas.draw(*root);
        EXPECT_TRUE(near(canvas.at(160, 240), c.r, c.g, c.b, 3)) << "brightness " << c.brightness;
    }
    auto root = newGroup();
    auto r = solidRect(root.get(), 160, 240, 40, 40, {1, 0, 0, 1});
    r->effect.hue = 120;
    canvas.draw(*root);
    const Rgba px = canvas.at(160, 240);
    // Only the leading channel is checked, so the test does not depend on the exact formula behind
    // the hue turn.
    EXPECT_GT(px.g, px.r);
    EXPECT_GT(px.g, px.b);
}

}  // namespace
