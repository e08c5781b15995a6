// Frames at the results screen's fireworks peak: one firework and one spray every 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/engine.h"
#include "shell/fireworks.h"
#include "shell/game.h"

namespace {

void BM_FireworksPeakFrame(benchmark::State& state) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = (std::filesystem::temp_directory_path() / "skelvane_bench_fireworks").string();
    o.seed = 1;
    eng::Engine engine(o);
    game::Game g(engine);
    g.rootGroup = eng::newGroup(engine.stage.get());
    game::CreateFireworksLayer(g, *engine.stage);
    // Warm up to the peak: about 3 s of the 200 ms rhythm.
    for (int f = 0; f < 180; ++f) {
        if (f % 12 == 0) {
            game::ShootFirework(g);
            game::StartSprayer(g);
        }
        engine.frame();
    }
    long f = 0;
    for (auto _ : state) {
        if (++f % 12 == 0) {
            game::ShootFirework(g);
            game::StartSprayer(g);
        }
        engine.frame();
    }
    state.counters["objectsInLayer"] = static_cast<double>(g.levelGroup->numChildren());
}
BENCHMARK(BM_FireworksPeakFrame);

}  // namespace

BENCHMARK_MAIN();
