// A whole game of the match scene played out headless: a scripted player serves by dragging up to
// the ball and lifting, again every three seconds, against the computer until the results screen.
// The game's own length (virtual time) against the wall time of the same run gives how many times
// faster than real time a game plays; the goal is at least 300.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "match/match_scene.h"
#include "scripted_game.h"
#include "shell/startup.h"

namespace {

struct PlayedGame {
    double gameMs = 0, wallMs = 0;
    bool finished = false;
};

PlayedGame playGame(bool contactHit, uint64_t seed) {
    const auto dir = bench::FreshDir("game-bench", seed);
    PlayedGame out;
    {
        eng::Engine engine(bench::HeadlessOptions(dir, seed));
        game::Game g(engine);
        const auto start = std::chrono::steady_clock::now();
        game::StartUp(engine, g, app::GameScenes(), contactHit ? "gamex" : "game");
        const long limit = 60L * 60 * 5;  // five minutes of play at most
        for (long f = 0; f < limit; ++f) {
            bench::QueueServe(engine, f);
            engine.frame();
            if (engine.scenes->currentName() == "continue" && !engine.scenes->changing()) {
                out.finished = true;
                break;
            }
        }
        out.gameMs = engine.clock.now();
        out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(dir);
    return out;
}

void BM_WholeGameAgainstTheComputer(benchmark::State& state) {
    const bool contactHit = state.range(0) != 0;
    double gameMs = 0, wallMs = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        const PlayedGame g = playGame(contactHit, seed++);
        if (!g.finished) {
            state.SkipWithError("the game did not reach the results screen");
            return;
        }
        gameMs += g.gameMs;
        wallMs += g.wallMs;
    }
    state.counters["game_s"] = benchmark::Counter(gameMs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = gameMs / wallMs;
    state.counters["goal_300x_met"] = gameMs / wallMs >= 300 ? 1 : 0;
}
BENCHMARK(BM_WholeGameAgainstTheComputer)->ArgName("contactHit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
