// Saves on a slow disk: a whole game of the match scene played headless (the scripted serve of
// match_game_bench) with every box write slowed by 50 ms on the store's writer thread. Each
// Engine::frame() is timed. A frame of play must never wait for a save; a frame that changes
// scene waits, by design, for the saves made before it (so a crash never loses what a scene
// saved), and is counted apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/engine.h"
#include "app/scene_table.h"
#include "scripted_game.h"
#include "shell/startup.h"

namespace {

constexpr auto kWriteDelay = std::chrono::milliseconds(50);

struct Frames {
    long play = 0, playOver25 = 0, changes = 0, saves = 0;
    double playMaxMs = 0, changeMaxMs = 0;
};

Frames playGameOnASlowDisk(uint64_t seed) {
    const auto dir = bench::FreshDir("save-bench", seed);
    Frames out;
    {
        eng::Engine engine(bench::HeadlessOptions(dir, seed));
        engine.store->setWriteDelay(kWriteDelay);
        bool changed = false;
        engine.trace.observer = [&](const nlohmann::json& e) {
            const std::string ev = e.value("ev", "");
            if (ev == "scene") changed = true;
            if (ev == "save") ++out.saves;
        };
        game::Game g(engine);
        game::StartUp(engine, g, app::GameScenes(), "game");
        for (long f = 0; f < 60L * 60 * 5; ++f) {
            bench::QueueServe(engine, f);
            changed = false;
            const auto t0 = std::chrono::steady_clock::now();
            engine.frame();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (changed) {
                ++out.changes;
                out.changeMaxMs = std::max(out.changeMaxMs, ms);
            } else {
                ++out.play;
                out.playOver25 += ms > 25;
                out.playMaxMs = std::max(out.playMaxMs, ms);
            }
            if (engine.scenes->currentName() == "continue" && !engine.scenes->changing()) break;
        }
    }
    std::filesystem::remove_all(dir);
    return out;
}

void BM_GameWithSavesSlowedTo50ms(benchmark::State& state) {
    Frames total;
    uint64_t seed = 1;
    for (auto _ : state) {
        const Frames f = playGameOnASlowDisk(seed++);
        total.play += f.play;
        total.playOver25 += f.playOver25;
        total.changes += f.changes;
        total.saves += f.saves;
        total.playMaxMs = std::max(total.playMaxMs, f.playMaxMs);
        total.changeMaxMs = std::max(total.changeMaxMs, f.changeMaxMs);
    }
    state.counters["saves"] = benchmark::Counter(double(total.saves), benchmark::Counter::kAvgIterations);
    state.counters["play_frames"] = benchmark::Counter(double(total.play), benchmark::Counter::kAvgIterations);
    state.counters["play_frames_over_25ms"] = double(total.playOver25);
    state.counters["play_frame_max_ms"] = total.playMaxMs;
    state.counters["scene_change_frame_max_ms"] = total.changeMaxMs;
    state.counters["goal_no_play_frame_waits_met"] = total.playOver25 == 0 ? 1 : 0;
}
BENCHMARK(BM_GameWithSavesSlowedTo50ms)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
