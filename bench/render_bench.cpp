// One frame of a 500-object tree on the software renderer: drawn through the display tree, and
// the same frame drawn as a hand-written SDL2 program would (see hand_drawn_frame.h).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/render.h"
#include "alternating.h"
#include "hand_drawn_frame.h"

namespace {

using namespace eng;

// Owns the picture file, the SDL target, the tree and both ways of drawing it. Both draw the same
// content to the same SDL renderer, so their times differ by the drawing path alone.
struct Scene {
    std::filesystem::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Group> root;
    std::unique_ptr<bench::HandDrawnFrame> hand;

    Scene() {
        // The process id keeps two runs at the same time from sharing, and deleting, one
        // directory.
        dir = std::filesystem::temp_directory_path() / ("skelvane-render-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        // A checkerboard of 8-pixel squares: pixel (0, 0) is half transparent, (8, 0) opaque, so
        // drawing the tile has to blend. The pitch is in bytes, hence the row offset on a byte
        // pointer.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(img->pixels) + y * img->pitch)[x] =
                    ((x / 8 + y / 8) % 2) ? 0xFFE0A020u : 0x80204080u;
        IMG_SavePNG(img, (dir / "tile.png").c_str());
        SDL_FreeSurface(img);

        surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl, dir.string());

        // 10 groups of 5 subgroups of 9 objects, plus the 55 groups themselves: 505 objects.
        root = newGroup();
        // Runs on across the subgroups. As 9 leaves 1 when divided by 4, each subgroup starts with
        // the next kind, and the 450 objects split into 113 rectangles, 113 circles, 112 images
        // and 112 texts.
        int n = 0;
        for (int g = 0; g < 10; ++g) {
            auto outer = newGroup(root.get());
            outer->x = 16 + 32 * g;
            outer->y = 240;
            outer->rotation = g * 7;
            for (int s = 0; s < 5; ++s) {
                auto inner = newGroup(outer.get());
                inner->y = -200 + 90 * s;
                inner->alpha = 0.9;
                for (int k = 0; k < 9; ++k, ++n) {
                    // A 3 by 3 grid around the subgroup's origin: k = 5 gives (10, 0). The spacing
                    // of 10 is less than the width of the shapes, so neighbours overlap.
                    const double x = (k % 3) * 10 - 10, y = (k / 3) * 10 - 10;
                    switch (n % 4) {
                        case 0: {
                            auto r = newRect(inner.get(), x, y, 14, 10);
                            r->fill.color = {0.2, 0.6, 0.9, 1};
                            break;
                        }
                        case 1: {
                            auto c = newCircle(inner.get(), x, y, 6);
                            c->fill.color = {0.9, 0.4, 0.1, 0.8};
                            break;
                        }
                        case 2: newImage(inner.get(), "tile.png", x, y, 16, 16); break;
                        default: newText(inner.get(), std::to_string(n), x, y, 9); break;
                    }
                }
            }
        }
        frameThroughTree();  // warms the texture and text caches
        // Comes last because it takes the renderer's textures and the finished tree.
        hand = std::make_unique<bench::HandDrawnFrame>(sdl, renderer->textures(), *root);
    }
    ~Scene() {
        // Whatever holds textures goes before the SDL renderer, which frees its textures when
        // destroyed, and the surface goes after the renderer that draws into it.
        hand.reset();
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(dir);
    }

    void clear() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    void frameThroughTree() {
        clear();
        renderer->draw(*root, Affine{});
        // SDL may queue draw commands; without the flush, part of a frame's work could fall
        // outside its own timing.
        SDL_RenderFlush(sdl);
    }
    void frameByHand() {
        clear();
        hand->draw(sdl);
        SDL_RenderFlush(sdl);
    }
};

// The second field of statm is the resident size in pages: with 4096-byte pages, 2560 pages give
// 10240 KB. If the file can't be read the result is 0.
long residentKb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

Scene& scene() {
    // Built on first use and kept until exit, so the benchmarks share one warmed scene even when
    // the library calls a function several times to settle its iteration count.
    static Scene s;
    return s;
}

void BM_RenderTree500(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.frameThroughTree();
}

void BM_RenderHandDrawnSdl500(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) s.frameByHand();
    state.counters["calls"] = double(s.hand->calls());
}

// Both in one loop, in alternating order; "ratio" is tree ÷ hand-drawn.
void BM_RenderTreeOverHandDrawn500(benchmark::State& state) {
    Scene& s = scene();
    state.counters["ratio"] =
        bench::alternating(state, [&](int) { s.frameThroughTree(); }, [&](int) { s.frameByHand(); });
}

// 100 labels whose texts change every frame (counters, timers), drawn for 1,200 frames: the time
// of a frame once the text cache is full, and how much the resident memory grew meanwhile.
void BM_ChangingLabels100(benchmark::State& state) {
    // Its own renderer rather than the shared scene's, so that cachedLines counts these labels
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    auto renderer = std::make_unique<Renderer>(sdl, "");
    auto root = newGroup();
    std::vector<std::shared_ptr<Text>> labels;
    for (int i = 0; i < 100; ++i) labels.push_back(newText(root.get(), "", 16 + (i % 10) * 30, 12 + (i / 10) * 46, 10));
    int frame = 0;
    auto drawFrame = [&] {
        // No text ever comes back: label 5 reads 205 in frame 2 and 305 in frame 3. Each frame
        // therefore brings 100 new strings to the text cache.
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(std::to_string(frame * 100 + int(i)));
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer->draw(*root, Affine{});
        SDL_RenderFlush(sdl);
        ++frame;
    };
    // 300 frames put 30,000 different strings through the cache before memory is first read, so
    // its filling is not counted as growth.
    for (int i = 0; i < 300; ++i) drawFrame();
    const long before = residentKb();
    for (auto _ : state) drawFrame();
    while (frame < 1200) drawFrame();
    state.counters["growthMB"] = double(residentKb() - before) / 1024.0;
    // Has to be read before the reset below destroys the renderer and its cache.
    state.counters["cachedLines"] = double(renderer->textures().numLines());
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// 900 timed frames after the 300 of warm-up make the 1,200; with fewer iterations the rest are
// drawn untimed after the loop. Change these numbers together.
BENCHMARK(BM_ChangingLabels100)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(BM_RenderTree500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderHandDrawnSdl500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderTreeOverHandDrawn500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
