// One engine frame over a busy tree: 500 display objects, 100 running tweens, 20 timers.
// Measures the update alone (input, timers, tweens, listeners, sprites, scenes, audio bookkeeping).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/engine.h"

namespace {

// engine is declared first so that it is destroyed last, after the handles in keep and the object
// pointers.
struct BusyEngine {
    eng::Engine engine;
    std::vector<eng::ObjectPtr> objects;
    std::vector<eng::Handle> keep;

    BusyEngine() : engine(options()) {
        // 50 groups of 9 shapes each, plus the groups themselves: 500 objects.
        for (int g = 0; g < 50; ++g) {
            auto group = eng::newGroup(engine.stage.get());
            // Ten columns 32 apart and five rows 96 apart: group 23 lands at x 96, y 192.
            group->x = (g % 10) * 32;
            group->y = (g / 10) * 96;
            objects.push_back(group);
            for (int i = 0; i < 9; ++i) {
                eng::ObjectPtr o;
                if (i % 3 == 0)
                    o = eng::newRect(group.get(), i * 3, i * 5, 10, 10);
                else if (i % 3 == 1)
                    o = eng::newCircle(group.get(), i * 3, i * 5, 4);
                else
                    o = eng::newSprite(group.get(), {"images/s.png", 16, 16, 4}, {{"run", {1, 2, 3, 4}, 400, 0}});
                if (auto s = std::dynamic_pointer_cast<eng::Sprite>(o)) s->play();
                objects.push_back(o);
            }
        }
        // Tweens long enough to stay running for the whole benchmark.
        for (int i = 0; i < 100; ++i) {
            eng::TweenParams p;
            p.time = 1e12;
            p.x = 300;
            p.alpha = 0.5;
            p.easing = eng::easing::inOutQuad;
            // objects holds ten entries per group, the group itself first, so a step of 5 picks
            // entries 0 and 5 of each ten: 50 groups and 50 circles are tweened.
            keep.push_back(engine.tweens.to(objects[static_cast<size_t>(i * 5)], p));
        }
        // Delays run from 10 to 143 ms, so the timers do not all fall due on the same frame.
        for (int i = 0; i < 20; ++i)
            keep.push_back(engine.timers.performWithDelay(10 + i * 7, [](const eng::TimerEvent&) {}, 0));
    }

    // Static because the constructor calls it while engine is still being initialised.
    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = (std::filesystem::temp_directory_path() / "skelvane-bench").string();
        return o;
    }
};

// The tree is built before the timed loop, so set-up cost stays out of the figure. The tween and
// timer counts are read after it, showing the load still active at the end.
void BM_EngineFrameUpdate(benchmark::State& state) {
    BusyEngine b;
    for (auto _ : state) b.engine.frame();
    state.counters["objects"] = static_cast<double>(b.objects.size());
    state.counters["tweens"] = static_cast<double>(b.engine.tweens.activeCount());
    state.counters["timers"] = static_cast<double>(b.engine.timers.activeCount());
}
BENCHMARK(BM_EngineFrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
