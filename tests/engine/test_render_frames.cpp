// What a frame draws and when it counts as new: touch-only objects stay undrawn, the upright fast
// paths draw what turned geometry draws, unchanged trees build unchanged frames, and the text
// cache stays bounded while texts change every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/display.h"
#include "engine/frame_stats.h"
#include "tests/engine/test_render_canvas.h"

namespace {

using namespace eng;
using rendertest::Canvas;
using rendertest::Rgba;

TEST(RenderFrames, TouchOnlyObjectsAreNotDrawn) {
    for (const double alpha : {0.01, 0.02}) {
        Canvas canvas(40, 40);
        auto root = newGroup();
        auto pad = newRect(root.get(), 20, 20, 30, 30);
        pad->fill.color = {1, 0, 0, 1};
        pad->alpha = alpha;
        canvas.draw(*root);
        EXPECT_EQ(canvas.ink().x, -1) << alpha;
    }
    Canvas canvas(40, 40);
    auto root = newGroup();
    auto faint = newRect(root.get(), 20, 20, 30, 30);
    faint->fill.color = {1, 1, 1, 1};
    faint->alpha = 0.03;
    canvas.draw(*root);
    EXPECT_GT(canvas.at(20, 20).r, 0);
}

// Every kind the upright paths take, drawn upright and then turned a full circle (the same
// picture, but through triangles): the pictures must agree but for edges a pixel over.
TEST(RenderFrames, UprightPathsDrawWhatGeometryDraws) {
    const auto dir = rendertest::tempDir("frames");
    rendertest::writePng(dir / "quarters.png", 8, 8, [](int x, int y) {
        return x < 4 ? (y < 4 ? 0xFFFF0000u : 0xFF00FF00u) : (y < 4 ? 0xFF0000FFu : 0x80FFFFFFu);
    });
    struct Case {
        const char* what;
        std::function<void(Group&)> make;
    };
    const Case cases[] = {
        {"solid rect at half points",
         [](Group& g) {
             auto r = newRect(&g, 30.5, 20.25, 31, 17.5);
             r->fill.color = {0.2, 0.6, 0.9, 0.7};
         }},
        {"image scaled", [](Group& g) { newImage(&g, "quarters.png", 32, 32, 32, 32); }},
        {"image mirrored",
         [](Group& g) {
             auto i = newImage(&g, "quarters.png", 32, 32, 24, 16);
             i->xScale = -1;
         }},
        {"image lightened and tinted",
         [](Group& g) {
             auto i = newImage(&g, "quarters.png", 32, 32, 16, 16);
             i->effect.brightness = 0.5;
             i->fill.color = {1, 0.5, 0.5, 0.8};
         }},
        {"tiled fill",
         [](Group& g) {
             auto r = newRect(&g, 32, 32, 48, 40);
             r->fill.type = Paint::Type::Image;
             r->fill.image = "quarters.png";
             r->fill.repeat = true;
             r->fill.scaleX = r->fill.scaleY = 0.25;
         }},
        {"sheet frame",
         [](Group& g) {
             auto sp = newSprite(&g, ImageSheet{"quarters.png", 4, 4, 4}, {Sequence{"s", {3}, 1000, 0}});
             sp->setSequence("s");
             sp->x = sp->y = 32;
             sp->width = 24;
             sp->height = 20;
         }},
        {"text", [](Group& g) { newText(&g, "Ace 15:30", 32, 32, 14)->fill.color = {1, 1, 0, 1}; }},
    };
    for (const Case& c : cases) {
        Canvas upright(64, 64, dir.string()), turned(64, 64, dir.string());
        auto a = newGroup(), b = newGroup();
        c.make(*a);
        c.make(*b);
        b->rotation = 360;
        upright.draw(*a, {}, 40);
        turned.draw(*b, {}, 40);
        EXPECT_NE(upright.ink(40).x, -1) << c.what;
        // Triangles sample textures nearest-neighbour with their own rounding, so an edge may land
        // a pixel (once in a while two) over; a wrong place, size, mirroring or colour is far more.
        auto matchesNearby = [&](int x, int y) {
            const Rgba u = upright.at(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int tx = std::clamp(x + dx, 0, 63), ty = std::clamp(y + dy, 0, 63);
                    if (rendertest::near(u, turned.at(tx, ty).r, turned.at(tx, ty).g, turned.at(tx, ty).b, 12))
                        return true;
                }
            return false;
        };
        int differ = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) differ += !matchesNearby(x, y);
        EXPECT_LE(differ, 16) << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(RenderFrames, OnlyAChangedTreeBuildsANewFrame) {
    Canvas canvas(64, 64);
    auto root = newGroup();
    auto r = newRect(root.get(), 20, 20, 10, 10);
    auto t = newText(root.get(), "0", 40, 40, 12);
    t->rotation = 10;  // through geometry too
    Renderer& renderer = canvas.renderer();
    EXPECT_TRUE(renderer.build(*root, {}));
    EXPECT_FALSE(renderer.build(*root, {}));
    r->x = 21;
    EXPECT_TRUE(renderer.build(*root, {}));
    EXPECT_FALSE(renderer.build(*root, {}));
    t->setText("1");
    EXPECT_TRUE(renderer.build(*root, {}));
    EXPECT_TRUE(renderer.build(*root, Affine::scale(0.5, 0.5)));  // the window was resized
    EXPECT_FALSE(renderer.build(*root, Affine::scale(0.5, 0.5)));
    renderer.forget();
    EXPECT_TRUE(renderer.build(*root, Affine::scale(0.5, 0.5)));
}

TEST(RenderFrames, TextCacheStaysBoundedWhileTextsChange) {
    Canvas canvas(320, 480);
    auto root = newGroup();
    std::vector<std::shared_ptr<Text>> labels;
    for (int i = 0; i < 100; ++i) labels.push_back(newText(root.get(), "", 10 + (i % 10) * 30, 10 + (i / 10) * 40, 10));
    for (int frame = 0; frame < 30; ++frame) {
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(std::to_string(frame * 1000 + int(i)));
        canvas.draw(*root);
        EXPECT_LE(canvas.renderer().textures().numLines(), TextureCache::kMaxLines) << frame;
    }
    // What is on screen still shows after all that churn.
    EXPECT_NE(canvas.ink().x, -1);
}

TEST(FrameStats, OneLineASecondWithThePercentileInterval) {
    FrameStats stats;
    double t = 0;
    for (int i = 0; i < 60; ++i) {
        t += i < 55 ? 16 : 40;  // five slow frames among sixty: the 95th percentile is a slow one
        stats.frame(t, 2.0, i % 2 == 0);
        if (t < 1000) {
            EXPECT_EQ(stats.take(t), "");
        }
    }
    const std::string line = stats.take(t);
    EXPECT_NE(line.find("p95 interval 40.0 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("draw 2.00 ms, 30 of 60 redrawn"), std::string::npos) << line;
    EXPECT_EQ(stats.take(t + 10), "");  // a new second starts
}

}  // namespace
