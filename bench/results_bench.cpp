// The results screen of a won tournament final, the heaviest visit: 428 count-up timers created
// at build, the cup, the fireworks and the unlock offer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace {

struct ChampionVisit {
    ChampionVisit() : engine(options()), game(engine) {
        game::StartUp(engine, game, app::GameScenes(), "continue");
        engine.frame();
    }
    static eng::EngineOptions options() {
        const auto dir = std::filesystem::temp_directory_path() / "skelvane_bench_results";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "scores.json")
            << R"({"Difficulty":3,"Roundtime":2,"GameType":"Tournament","Tournament":5,"GameScore":4,)"
               R"("SoundOn":true,"MusicOn":true,"Coins":0})";
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.seed = 1;
        o.clockEpoch = 1'800'000'000;
        return o;
    }
    // The match globals as a won final leaves them, then a fresh screen.
    void enter() {
        game.PlayerOne = 2;
        game.PlayerTwo = 0;
        game.Won = true;
        engine.scenes->gotoScene("continue", eng::Transition::None);
        engine.frame();
    }
    eng::Engine engine;
    game::Game game;
};

// One frame that builds the whole screen (and removes the previous one).
void BM_BuildChampionResults(benchmark::State& state) {
    ChampionVisit v;
    for (auto _ : state) v.enter();
}
BENCHMARK(BM_BuildChampionResults)->Unit(benchmark::kMicrosecond);

// A frame halfway through the count-up, with the fireworks running.
void BM_ChampionCountUpFrame(benchmark::State& state) {
    ChampionVisit v;
    v.enter();
    for (int f = 0; f < 120; ++f) v.engine.frame();
    long frames = 0;
    for (auto _ : state) {
        v.engine.frame();
        if (++frames % 60 == 0) {  // stay inside the count-up and the fireworks
            state.PauseTiming();
            v.enter();
            for (int f = 0; f < 120; ++f) v.engine.frame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ChampionCountUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
