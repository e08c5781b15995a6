// Text on screen: every script leaves ink, wrapping and alignment place it, emboss adds its passes,
// and the whole screen goes to a PNG without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/text.h"
#include "tests/engine/test_render_canvas.h"
#include "tests/temp_dir.h"

using namespace eng;
using rendertest::Canvas;
using rendertest::near;
using rendertest::Rgba;

namespace {

bool lit(Rgba c) { return c.r > 100 || c.g > 100 || c.b > 100; }

TEST(RenderText, EveryScriptLeavesInkInItsColour) {
    Canvas canvas;
    for (const char* s : {"日本語", "Русский", "English", "简体中文", "繁體中文"}) {
        auto root = newGroup();
        auto t = newText(root.get(), s, 160, 240, 24);
        t->fill.color = {1, 1, 0, 1};
        canvas.draw(*root);
        const int ink = canvas.count(0, 0, 320, 480, lit);
        EXPECT_GT(ink, 80) << s;
        EXPECT_EQ(canvas.count(0, 0, 320, 480, [](Rgba c) { return c.b > 60; }), 0) << s << ": drawn yellow";
        const SDL_Rect box = canvas.ink();
        EXPECT_NEAR((box.x + box.w) / 2.0, 160, 3) << s << " is centred on its position";
        // Glyphs have side bearings, so ink is a little narrower than the advance.
        EXPECT_LE(box.w - box.x, t->measuredWidth() + 2) << s;
        EXPECT_GE(box.w - box.x, 0.85 * t->measuredWidth()) << s;
    }
}

TEST(RenderText, MissingGlyphsDoNotShowAsBoxesForJapanese) {
    // Without the fallback face the first face would draw its missing-glyph box, whose inside is blank.
    Canvas canvas;
    auto root = newGroup();
    newText(root.get(), "語", 160, 240, 48);
    canvas.draw(*root);
    const SDL_Rect b = canvas.ink();
    // 語 has ink across its middle rows, away from the box's outline.
    EXPECT_GT(canvas.count(b.x + 4, (b.y + b.h) / 2 - 4, b.w - 4, (b.y + b.h) / 2 + 4, lit), 10);
}

TEST(RenderText, WrappedCjkTakesSeveralLinesWithinTheBox) {
    Canvas canvas;
    auto root = newGroup();
    auto t = newText(root.get(), "今日はいい天気ですね。テニスをしましょう。", 160, 240, 14, false, 80);
    canvas.draw(*root);
    const SDL_Rect box = canvas.ink();
    EXPECT_GE(box.x, 120 - 1);
    EXPECT_LE(box.w, 200 + 1);
    EXPECT_GE(box.h - box.y, 3 * 14) << "several lines";
    EXPECT_NEAR(box.h - box.y, t->measuredHeight(), 8);
}

TEST(RenderText, AlignmentWithinTheBox) {
    Canvas canvas;
    struct Case {
        Align align;
        int left, right;  // expected ink edges (within a few pixels)
    };
    // A 200-wide box centred at 160: 60..260.
    for (const Case c : {Case{Align::Left, 60, -1}, Case{Align::Right, -1, 260}}) {
        auto root = newGroup();
        newText(root.get(), "Hi", 160, 240, 20, false, 200, c.align);
        canvas.draw(*root);
        const SDL_Rect box = canvas.ink();
        if (c.left >= 0) {
            EXPECT_NEAR(box.x, c.left, 4);
        } else {
            EXPECT_NEAR(box.w, c.right, 4);
        }
    }
}

TEST(RenderText, EmbossDrawsHighlightBelowRightAndShadowAboveLeft) {
    Canvas canvas;
    auto root = newGroup();
    auto back = newRect(root.get(), 160, 240, 320, 480);
    back->fill.color = {0.5, 0.5, 0.5, 1};
    auto t = newEmbossedText(root.get(), "H", 160, 240, 40, true);
    t->fill.color = {0, 0, 1, 1};
    t->highlight = {1, 0, 0, 1};
    t->shadow = {0, 1, 0, 1};
    canvas.draw(*root);
    const int red = canvas.count(0, 0, 320, 480, [](Rgba c) { return c.r > 150 && c.g < 100 && c.b < 100; });
    const int green = canvas.count(0, 0, 320, 480, [](Rgba c) { return c.g > 150 && c.r < 100 && c.b < 100; });
    EXPECT_GT(red, 10);
    EXPECT_GT(green, 10);
    // On the middle row, red shows just right of the blue ink and green just left of it.
    int left = -1, right = -1;
    for (int x = 0; x < 320; ++x)
        if (near(canvas.at(x, 240), 0, 0, 255, 40)) {
            if (left < 0) left = x;
            right = x;
        }
    ASSERT_GT(left, 3);
    auto redAt = [&](int x) { return canvas.at(x, 240).r > canvas.at(x, 240).g + 50; };
    auto greenAt = [&](int x) { return canvas.at(x, 240).g > canvas.at(x, 240).r + 50; };
    EXPECT_TRUE(redAt(right + 1) || redAt(right + 2));
    EXPECT_TRUE(greenAt(left - 1) || greenAt(left - 2));
    EXPECT_FALSE(redAt(left - 1) || redAt(left - 2));

    // At zero alpha the passes vanish.
    t->highlightAlpha = 0;
    t->shadowAlpha = 0;
    canvas.draw(*root);
    EXPECT_EQ(canvas.count(0, 0, 320, 480, [](Rgba c) { return c.r > 200 && c.g < 60; }), 0);
}

// Where neighbouring pixels differ, by column modulo 3, as the smallest share of the three.
// A raster blown up 3 times changes only on its block edges (one residue); a fresh one anywhere.
double leastEdgeShare(const Canvas& c, const SDL_Rect& box) {
    int byResidue[3] = {0, 0, 0};
    for (int y = box.y; y < box.h; ++y)
        for (int x = box.x; x + 1 < box.w; ++x)
            if (c.at(x, y).r != c.at(x + 1, y).r) ++byResidue[x % 3];
    const int total = byResidue[0] + byResidue[1] + byResidue[2];
    return total ? double(std::min({byResidue[0], byResidue[1], byResidue[2]})) / total : 0;
}

TEST(RenderText, TextStaysSharpWhenDrawnLarger) {
    Canvas small(320, 480), large(960, 1440);
    auto root = newGroup();
    newText(root.get(), "Sharp", 160, 240, 16);
    small.draw(*root);
    const SDL_Rect a = small.ink();

    // Larger output: three pixels a point.
    large.draw(*root, Affine::scale(3, 3));
    const SDL_Rect b = large.ink();
    EXPECT_NEAR(double(b.w - b.x) / (a.w - a.x), 3, 0.3);
    EXPECT_GT(leastEdgeShare(large, b), 0.15);

    // Enlarged inside the tree instead.
    auto grown = newGroup();
    auto inner = newGroup(grown.get());
    inner->x = 480;
    inner->y = 720;
    inner->xScale = inner->yScale = 3;
    newText(inner.get(), "Sharp", 0, 0, 16);
    large.draw(*grown);
    const SDL_Rect c = large.ink();
    EXPECT_NEAR(double(c.w - c.x) / (a.w - a.x), 3, 0.3);
    EXPECT_GT(leastEdgeShare(large, c), 0.15);
}

// An engine with an empty assets folder and the snapshot it writes, read back as ARGB pixels.
struct SnapshotRun {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    SDL_Surface* argb = nullptr;

    explicit SnapshotRun(const std::string& name) : dir(rendertest::tempDir(name)) {
        EngineOptions opts;
        opts.dataDir = (dir / "data").string();
        opts.assetsDir = dir.string();
        engine = std::make_unique<Engine>(opts);
    }
    ~SnapshotRun() {
        if (argb) SDL_FreeSurface(argb);
        engine.reset();
        testdir::remove(dir);
    }
    bool shoot() {
        const std::string png = (dir / "shot.png").string();
        if (!renderSnapshotPng(*engine, png)) return false;
        SDL_Surface* s = IMG_Load(png.c_str());
        if (!s) return false;
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        return argb != nullptr;
    }
    Uint32 rgb(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] & 0xFFFFFF;
    }
};

TEST(RenderSnapshot, EngineScreenGoesToA320By480Png) {
    SnapshotRun run("snapshot");
    auto r = newRect(run.engine->stage.get(), 10, 10, 20, 20);
    r->fill.color = {1, 0, 0, 1};
    auto card = newRect(run.engine->overlay.get(), 15, 15, 10, 10);  // the overlay draws above the stage
    card->fill.color = {0, 0, 1, 1};
    ASSERT_TRUE(run.shoot());
    EXPECT_EQ(run.argb->w, 320);
    EXPECT_EQ(run.argb->h, 480);
    EXPECT_EQ(run.rgb(2, 2), 0xFF0000u);
    EXPECT_EQ(run.rgb(15, 15), 0x0000FFu);
    EXPECT_EQ(run.rgb(40, 40), 0x000000u);
    EXPECT_FALSE(renderSnapshotPng(*run.engine, (run.dir / "no" / "such" / "dir.png").string()));
}

// A turned square's edges come out blended, as the window's smooth scaling draws them, not as
// one-pixel steps between the square's colour and the background.
TEST(RenderSnapshot, TurnedEdgesAreSmoothedLikeTheWindow) {
    SnapshotRun run("snapshot-smooth");
    auto r = newRect(run.engine->stage.get(), 160, 240, 200, 200);
    r->fill.color = {1, 1, 1, 1};
    r->rotation = 30;
    ASSERT_TRUE(run.shoot());
    int between = 0, edge = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 1; x < 320; ++x) {
            const int grey = int(run.rgb(x, y) & 0xFF);
            if (grey == int(run.rgb(x - 1, y) & 0xFF)) continue;
            ++edge;
            if (grey > 20 && grey < 235) ++between;
        }
    EXPECT_GT(edge, 300);
    EXPECT_GT(between, edge / 3) << "the edges are hard steps";
}

}  // namespace
