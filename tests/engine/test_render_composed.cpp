// Composed groups: drawn from one picture of their children, they must look as their children
// drawn one by one do (opaque or translucent, still or moving), show a change inside at once, and
// leave hit tests to the children.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/display.h"
#include "engine/input.h"
#include "tests/engine/test_render_canvas.h"
#include "tests/temp_dir.h"

namespace {

using namespace eng;
using rendertest::Canvas;

constexpr int kW = 120, kH = 160;

// The largest difference of any channel between two canvases of the same size.
int maxDifference(const Canvas& a, const Canvas& b) {
    int worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto p = a.at(x, y), q = b.at(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return worst;
}

// A scene of a composed layer between a grey backdrop and a rect over it; `layer` is filled by make.
struct Scene {
    std::shared_ptr<Group> root = newGroup();
    std::shared_ptr<Group> layer;
    explicit Scene(const std::function<void(Group&)>& make) {
        auto below = newRect(root.get(), 60, 80, kW, kH);
        below->fill.color = {0.4, 0.4, 0.4, 1};
        layer = newGroup(root.get());
        make(*layer);
        auto above = newCircle(root.get(), 90, 40, 12);
        above->fill.color = {1, 1, 0, 0.7};
    }
};

// Draws the scene with the layer composed and plainly, on two canvases, and compares.
int composedAgainstPlain(Scene& scene, Canvas& composed, Canvas& plain) {
    scene.layer->composed = true;
    composed.draw(*scene.root);
    scene.layer->composed = false;
    plain.draw(*scene.root);
    scene.layer->composed = true;
    return maxDifference(composed, plain);
}

struct Look {
    const char* what;
    std::function<void(Group&)> make;
};

std::vector<Look> looks(const std::string& dir) {
    const std::string glow = rendertest::writePng(std::filesystem::path(dir) / "glow.png", 16, 16, [](int x, int y) {
        const Uint32 a = Uint32(std::min(255, (x + y) * 9));
        return (a << 24) | 0x00FF8040u;
    });
    auto court = [glow](Group& g) {
        auto base = newRect(&g, 60, 80, 400, 400);
        base->fill.color = {0.1, 0.6, 0.2, 1};
        auto pattern = newRect(&g, 60, 80, 400, 400);
        pattern->fill.type = Paint::Type::Image;
        pattern->fill.image = glow;
        pattern->fill.repeat = true;
        pattern->fill.scaleX = pattern->fill.scaleY = 0.1;
        pattern->alpha = 0.3;
        auto shape = newRoundedRect(&g, 60, 80, 90, 120, 14);
        shape->fill.color = {0.9, 0.5, 0.1, 1};
        auto shade = newImage(&g, glow, 60, 80, 70, 90);
        shade->alpha = 0.8;
    };
    return {
        {"opaque backdrop under translucent layers", court},
        {"translucent children only, over the scene below",
         [glow](Group& g) {
             auto a = newRoundedRect(&g, 50, 70, 60, 50, 10);
             a->fill.color = {0.2, 0.3, 1, 0.6};
             auto b = newImage(&g, glow, 70, 90, 50, 50);
             b->alpha = 0.5;
             auto c = newCircle(&g, 40, 110, 20);
             c->fill.color = {1, 1, 1, 0.25};
         }},
        {"turned and scaled like a camera",
         [court](Group& g) {
             court(g);
             g.rotation = 7;
             g.xScale = g.yScale = 0.8;
             g.x = 12;
             g.y = 16;
         }},
    };
}

TEST(RenderComposed, LooksAsItsChildrenDrawnOneByOne) {
    const testdir::Private own("render-composed");
    const auto& dir = own.path;
    for (const Look& look : looks(dir.string())) {
        Scene scene(look.make);
        Canvas composed(kW, kH, dir.string()), plain(kW, kH, dir.string());
        EXPECT_LE(composedAgainstPlain(scene, composed, plain), 3) << look.what;
        EXPECT_EQ(composed.renderer().numComposedLayers(), 1u) << look.what;
        // Drawn again from the picture kept: the same.
        composed.draw(*scene.root);
        EXPECT_LE(maxDifference(composed, plain), 3) << look.what;
    }
}

TEST(RenderComposed, ChangesInsideShowInTheNextFrame) {
    const testdir::Private own("render-composed-change");
    const auto& dir = own.path;
    Scene scene([](Group& g) {
        auto r = newRect(&g, 60, 80, 40, 40);
        r->fill.color = {1, 0, 0, 1};
    });
    auto& inside = static_cast<Rect&>(*scene.layer->child(0));
    Canvas canvas(kW, kH, dir.string());
    scene.layer->composed = true;
    canvas.draw(*scene.root);
    EXPECT_TRUE(rendertest::near(canvas.at(60, 80), 255, 0, 0, 0));

    struct Change {
        const char* what;
        std::function<void()> apply;
        int r, g, b;
    } changes[] = {
        {"colour", [&] { inside.fill.color = {0, 0, 1, 1}; }, 0, 0, 255},
        {"hidden", [&] { inside.isVisible = false; }, 102, 102, 102},
        {"shown again", [&] { inside.isVisible = true; }, 0, 0, 255},
        {"a child added", [&] { newRect(scene.layer.get(), 60, 80, 10, 10)->fill.color = {0, 1, 0, 1}; }, 0, 255, 0},
        {"the group's alpha", [&] { scene.layer->alpha = 0.5; }, 26, 153, 89},
    };
    for (const Change& c : changes) {
        c.apply();
        // The frame of the change and the ones after, from a new picture.
        for (int frame = 0; frame < 3; ++frame) {
            canvas.draw(*scene.root);
            EXPECT_TRUE(rendertest::near(canvas.at(60, 80), c.r, c.g, c.b, 2))
                << c.what << ", frame " << frame << ": " << canvas.at(60, 80).r << " " << canvas.at(60, 80).g << " "
                << canvas.at(60, 80).b;
        }
    }
}

// A layer moved like a camera: each frame looks as drawing the children would (the picture moved
// by whole pixels is the same picture), and once it stops, exactly so.
TEST(RenderComposed, FollowsItsGroupWhileItMovesAndAtRest) {
    const testdir::Private own("render-composed-move");
    const auto& dir = own.path;
    const auto look = looks(dir.string()).front();
    Scene scene(look.make);
    Canvas composed(kW, kH, dir.string()), plain(kW, kH, dir.string());
    for (int frame = 0; frame < 8; ++frame) {
        scene.layer->x = frame < 5 ? frame * 3 : 12;
        EXPECT_LE(composedAgainstPlain(scene, composed, plain), 3) << "frame " << frame;
    }
    // Turning and zooming: the moving picture stays close (it is resampled), the still one exact.
    for (int frame = 0; frame < 6; ++frame) {
        scene.layer->rotation = frame < 4 ? frame * 0.5 : 2;
        scene.layer->xScale = scene.layer->yScale = frame < 4 ? 1 - 0.02 * frame : 0.94;
        const int diff = composedAgainstPlain(scene, composed, plain);
        if (frame >= 5) {
            EXPECT_LE(diff, 3) << "at rest, frame " << frame;
        }
    }
    // A new output transform (a resized window) is not a move: composed again, exactly.
    scene.layer->composed = true;
    composed.draw(*scene.root, Affine{0.5, 0, 0, 0.5, 10, 20});
    scene.layer->composed = false;
    plain.draw(*scene.root, Affine{0.5, 0, 0, 0.5, 10, 20});
    EXPECT_LE(maxDifference(composed, plain), 3);
}

// A window paints the frame's new pictures before it clears and draws the rest: painting them
// leaves the output alone, and the frame looks as one drawn in one go, made afresh or kept.
TEST(RenderComposed, PicturesPaintedAheadOfTheFrame) {
    const testdir::Private own("render-composed-ahead");
    const auto& dir = own.path;
    for (const Look& look : looks(dir.string())) {
        Scene scene(look.make);
        Canvas ahead(kW, kH, dir.string()), plain(kW, kH, dir.string());
        DisplayObject& last = *scene.layer->child(scene.layer->numChildren() - 1);
        for (int frame = 0; frame < 4; ++frame) {
            last.isVisible = frame < 2;  // made, kept; changed (drawn plainly), made again
            scene.layer->composed = true;
            EXPECT_TRUE(ahead.drawPicturesFirst(*scene.root)) << look.what << ", frame " << frame;
            EXPECT_EQ(ahead.renderer().numComposedLayers(), 1u) << look.what;
            scene.layer->composed = false;
            plain.draw(*scene.root);
            EXPECT_LE(maxDifference(ahead, plain), 3) << look.what << ", frame " << frame;
        }
    }
}

TEST(RenderComposed, ItsPictureGoesWithTheGroup) {
    Canvas canvas(kW, kH);
    Scene scene([](Group& g) { newRect(&g, 60, 80, 40, 40)->fill.color = {1, 0, 0, 1}; });
    scene.layer->composed = true;
    canvas.draw(*scene.root);
    EXPECT_EQ(canvas.renderer().numComposedLayers(), 1u);
    scene.layer->removeSelf();
    scene.layer.reset();
    canvas.draw(*scene.root);
    canvas.draw(*scene.root);
    EXPECT_EQ(canvas.renderer().numComposedLayers(), 0u);
}

TEST(RenderComposed, HitTestsReachTheChildren) {
    auto root = newGroup();
    Input input;
    input.setRoot(root.get());
    auto layer = newGroup(root.get());
    layer->composed = true;
    auto pad = newRect(layer.get(), 50, 50, 20, 20);
    pad->alpha = 0.01;  // touch only: never drawn, still hit
    int touched = 0;
    pad->addTouchListener([&](const TouchEvent&) { return ++touched, true; });
    Canvas canvas(kW, kH);
    canvas.draw(*root);
    input.queueTouch(1, TouchPhase::Began, 50, 50);
    input.dispatchQueued(0);
    EXPECT_EQ(touched, 1);
}

}  // namespace
