// A running rally of the match scene: the ball in flight between the side walls, the player
// dragging. The frame's update alone; its render through the display tree against the same frame
// drawn as a hand-written SDL2 program would; and the peak memory of a whole game drawn frame by frame.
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
#include "alternating.h"
#include "hand_drawn_frame.h"

namespace {

// Removed after everything else of the rally: the store writes its last saves as the engine goes.
struct DataDir {
    std::filesystem::path path;
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct Rally {
    DataDir data;
    std::filesystem::path& dir = data.path;
    eng::Engine engine;
    game::Game game;
    match::MatchState* s = nullptr;
    double fingerX = 160;
    int dragStep = 0;

    Rally() : data{tempDir()}, engine(options(dir)), game(engine) {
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
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Affine toPixels;
    explicit Canvas(const std::string& assets, int w = 320, int h = 480)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<eng::Renderer>(sdl, assets)),
          toPixels(eng::letterbox(w, h)) {}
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
        renderer->draw(root, toPixels);
        SDL_RenderFlush(sdl);
    }
    void drawByHand(const bench::HandDrawnFrame& hand) {
        clear();
        hand.draw(sdl);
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
    std::unique_ptr<bench::HandDrawnFrame> hand;
    RenderSetup() {
        for (int i = 0; i < 60; ++i) rally.frame();
        canvas.drawTree(*rally.engine.screen);  // warm the texture cache
        hand = std::make_unique<bench::HandDrawnFrame>(canvas.sdl, canvas.renderer->textures(), *rally.engine.screen);
    }
    ~RenderSetup() { hand.reset(); }  // its textures belong to the canvas's renderer
};

RenderSetup& renderSetup() {
    static RenderSetup r;
    return r;
}

void BM_RallyRenderTree(benchmark::State& state) {
    auto& r = renderSetup();
    for (auto _ : state) r.canvas.drawTree(*r.rally.engine.screen);
    state.counters["screens"] = r.canvas.renderer->screensFilled();
}

void BM_RallyRenderHandDrawnSdl(benchmark::State& state) {
    auto& r = renderSetup();
    for (auto _ : state) r.canvas.drawByHand(*r.hand);
    state.counters["calls"] = double(r.hand->calls());
}

// The camera turning and zooming out a little every frame, as after a hit, and jumping back every
// 30 frames: the court's composed picture is moved along, and made again whenever it no longer
// covers the screen. composed:0 draws the same frames with the court's layers one by one.
void BM_RallyRenderCameraMoving(benchmark::State& state) {
    auto& r = renderSetup();
    auto& court = *r.rally.s->CourtGroup;
    auto* look = eng::asGroup(*court.child(0));
    look->composed = state.range(0) != 0;
    const eng::Affine rest = court.localTransform();
    int step = 0;
    for (auto _ : state) {
        const double k = (step++ % 30) / 30.0;
        court.rotation = 3 * k;
        court.xScale = court.yScale = 0.8 - 0.15 * k;
        court.x = 160 * (1 - court.xScale);
        court.y = 240 * (1 - court.yScale);
        r.canvas.drawTree(*r.rally.engine.screen);
    }
    state.counters["screens"] = r.canvas.renderer->screensFilled();
    court.rotation = 0;
    court.xScale = court.yScale = rest.a;
    court.x = rest.tx;
    court.y = rest.ty;
    look->composed = true;
    r.canvas.drawTree(*r.rally.engine.screen);
}

// The camera turned by 2 to 3° and zoomed out to 0.65, as after a hit, the rally running, at the
// window's 480 × 720: resting (moving:0), or turning and moving along a little every frame
// (moving:1), so the court's composed picture is moved along by a turned copy.
void BM_RallyRenderCameraTurned480x720(benchmark::State& state) {
    Rally rally;
    Canvas canvas{SKELVANE_ASSETS_DIR, 480, 720};
    for (int i = 0; i < 60; ++i) rally.frame();
    auto& court = *rally.s->CourtGroup;
    const bool moving = state.range(0) != 0;
    court.rotation = 3;
    court.xScale = court.yScale = 0.65;
    court.x = 160 * (1 - court.xScale);
    court.y = 240 * (1 - court.yScale);
    const double x0 = court.x;
    for (int i = 0; i < 5; ++i) canvas.drawTree(*rally.engine.screen);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rally.frame();
        if (moving) {  // following the ball a little, and turning with it
            const double k = (step++ % 30) / 30.0;
            court.x = x0 + 4 * k;
            court.rotation = 2 + k;
        }
        state.ResumeTiming();
        canvas.drawTree(*rally.engine.screen);
    }
    state.counters["screens"] = canvas.renderer->screensFilled();
}

// Both in one loop, in alternating order; "ratio" is tree ÷ hand-drawn.
void BM_RallyRenderTreeOverHandDrawn(benchmark::State& state) {
    auto& r = renderSetup();
    state.counters["ratio"] = bench::alternating(
        state, [&](int) { r.canvas.drawTree(*r.rally.engine.screen); }, [&](int) { r.canvas.drawByHand(*r.hand); });
}

// A whole game: intro, 20 s of rally drawn every frame, the end and the hand-over.
void BM_WholeGamePeakMemory(benchmark::State& state) {
    double textureMB = 0;
    for (auto _ : state) {
        Rally rally;
        Canvas canvas{SKELVANE_ASSETS_DIR};
        for (int i = 0; i < 20 * 60; ++i) {
            rally.frame();
            canvas.drawTree(*rally.engine.screen);
        }
        textureMB = double(canvas.renderer->textures().textureBytes()) / 1e6;
        match::EndGame(*rally.s);
        for (int i = 0; i < 2 * 60; ++i) rally.engine.frame();
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peakMB"] = double(ru.ru_maxrss) / 1024.0;
    // Every texture the match holds after its rally (images, sheets, processed copies, text lines).
    state.counters["textureMB"] = textureMB;
}

// The whole game runs first, so the process's peak is that of one game alone.
BENCHMARK(BM_WholeGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RallyUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderHandDrawnSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderCameraMoving)->ArgName("composed")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderTreeOverHandDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RallyRenderCameraTurned480x720)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
