// The two emitters held at 10,000 particles in flight: one engine frame divided by the particles
// alive, so the figure is the cost of a particle for a frame (its update, its share of the
// particles born and retired that frame, and the tree walks). Nothing is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/particle_effect.h"
#include "shell/emitter.h"

namespace {

constexpr int kParticles = 10000;

eng::EngineOptions options(const char* name) {
    eng::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()))).string();
    return o;
}

void reportPerParticle(benchmark::State& state, double alive) {
    state.counters["particles"] = alive;
    state.counters["ns_per_particle"] = benchmark::Counter(
        alive * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The engine's effect (the ball's trail) at a rate that keeps its cap of 10,000 full.
void BM_ParticleEffect10000(benchmark::State& state) {
    eng::Engine engine(options("skelvane-bench-effect-"));
    auto court = eng::newGroup(engine.stage.get());
    auto ball = eng::newGroup(court.get());
    ball->x = 160;
    ball->y = 240;
    eng::EffectDef def;
    def.lifetime = 400;
    def.maxParticles = kParticles;
    def.rate = kParticles * 1000.0 / def.lifetime;
    def.hasEndColor = true;
    def.endColor = {1, 0.5, 0, 1};
    auto effect = eng::ParticleEffect::create(engine, def, ball.get());
    for (int f = 0; f < 60; ++f) engine.frame();
    long f = 0;
    for (auto _ : state) {
        ball->x = 160 + (++f % 60);  // a moving ball: every particle is placed anew
        engine.frame();
    }
    reportPerParticle(state, static_cast<double>(effect->liveParticles()));
}
BENCHMARK(BM_ParticleEffect10000)->Unit(benchmark::kMicrosecond);

// The game's firework emitter: each particle a circle with its own tween that removes it on
// landing. Emitting 1/72 of them a frame (a flight is 1200 ms, 72 frames) keeps 10,000 in the air.
void BM_GameEmitter10000(benchmark::State& state) {
    eng::Engine engine(options("skelvane-bench-emitter-"));
    auto layer = eng::newGroup(engine.stage.get());
    game::Emitter emitter = game::createEmitter(100, 4, 1200, 1, 0);
    emitter.setColor();
    const int frames = 72, perFrame = (kParticles + frames - 1) / frames;
    auto emitFrame = [&] {
        for (int i = 0; i < perFrame; ++i) emitter.emit(engine, *layer, 160, 240);
        engine.frame();
    };
    for (int f = 0; f < 2 * frames; ++f) emitFrame();
    for (auto _ : state) emitFrame();
    reportPerParticle(state, static_cast<double>(layer->numChildren()));
}
BENCHMARK(BM_GameEmitter10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
