// A running rally of the match scene: the ball in flight between the side walls, the player
// dragging. The frame's update alone; its render through the display tree against the same draw
// calls issued straight to SDL; and the peak memory of a whole game drawn frame by frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "match/match_scene.h"
#include "match/match_state.h"
#include "shell/startup.h"

namespace {

struct Rally {
    std::filesystem::path dir;
    eng::Engine engine;
    game::Game game;
    match::MatchState* s = nullptr;
    double fingerX = 160;
    int dragStep = 0;

    Rally() : dir(tempDir()), engine(options(dir)), game(engine) {
        game::StartUp(engine, game, app::GameScenes(), "game");
        engine.frame();
        s = match::MatchStateOf(engine.scenes->current());
        while (!s->PlayEnabled) engine.frame();
        // The ball flies from wall to wall; each re-launch keeps it level.
        s->Ball->x = 160;
        s->Ball->y = 250;
        s->ShotVY = 0;
        s->BallBody.setLinearVelocity(700, 0);
        engine.input.queueTouch(1, eng::TouchPhase::Began, fingerX, 420);
        engine.frame();
    }
    ~Rally() { std::filesystem::remove_all(dir); }

    // One frame with the finger sweeping left and right across the bottom.
    void frame() {
        fingerX += (dragStep++ / 30) % 2 ? -4 : 4;
        engine.input.queueTouch(1, eng::TouchPhase::Moved, fingerX, 420);
        engine.frame();
    }

    static std::filesystem::path tempDir() {
        auto d = std::filesystem::temp_directory_path() / ("skelvane-rally-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    static eng::EngineOptions options(const std::filesystem::path& dir) {
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.assetsDir = SKELVANE_ASSETS_DIR;
        o.seed = 11;
        return o;
    }
};

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<eng::Renderer> renderer;
    explicit Canvas(const std::string& assets) : renderer(std::make_unique<eng::Renderer>(sdl, assets)) {}
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void clear() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    void drawTree(const eng::DisplayObject& root) {
        clear();
        renderer->draw(root, eng::Affine{});
        SDL_RenderFlush(sdl);
    }
    void drawStraight(const std::vector<eng::DrawCall>& calls) {
        clear();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        for (const auto& c : calls)
            SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                               int(c.indices.size()));
        SDL_RenderFlush(sdl);
    }
};

void BM_RallyUpdate(benchmark::State& state) {
    Rally rally;
    for (int i = 0; i < 60; ++i) rally.frame();
    for (auto _ : state) rally.frame();
    state.counters["ballY"] = rally.s->Ball->y;
}

struct RenderSetup {
    Rally rally;
    Canvas canvas{SKELVANE_ASSETS_DIR};
    std::vector<eng::DrawCall> calls;
    RenderSetup() {
        for (int i = 0; i < 60; ++i) rally.frame();
        canvas.drawTree(*rally.engine.screen);  // warm the texture cache
        canvas.renderer->record(&calls);
        canvas.drawTree(*rally.engine.screen);
        canvas.renderer->record(nullptr);
    }
};

RenderSetup& renderSetup() {
    static RenderSetup r;
    return r;
}

void BM_RallyRenderTree(benchmark::State& state) {
    auto& r = renderSetup();
    for (auto _ : state) r.canvas.drawTree(*r.rally.engine.screen);
    state.counters["calls"] = double(r.calls.size());
}

void BM_RallyRenderStraightSdl(benchmark::State& state) {
    auto& r = renderSetup();
    for (auto _ : state) r.canvas.drawStraight(r.calls);
    state.counters["calls"] = double(r.calls.size());
}

// A whole game: intro, 20 s of rally drawn every frame, the end and the hand-over.
void BM_WholeGamePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Rally rally;
        Canvas canvas{SKELVANE_ASSETS_DIR};
        for (int i = 0; i < 20 * 60; ++i) {
            rally.frame();
            canvas.drawTree(*rally.engine.screen);
        }
        match::EndGame(*rally.s);
        for (int i = 0; i < 2 * 60; ++i) rally.engine.frame();
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peakMB"] = double(ru.ru_maxrss) / 1024.0;
}

// The whole game runs first, so the process's peak is that of one game alone.
BENCHMARK(BM_WholeGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RallyUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderStraightSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
