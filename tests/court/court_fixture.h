#pragma once
// A court scene in-process: the engine headless with a fresh store, start-up entering the scene as
// the driver's --scene does, and what every court test needs to run frames, touch, place the ball
// and read the trace. Each scene's fixture derives from it and adds its own player.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"
#include "tests/temp_dir.h"

namespace courttest {

// Headless on a fresh data dir, with the generated assets, a fixed seed and a fixed wall clock.
inline eng::EngineOptions options(const std::string& tag, uint64_t seed) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = shelltest::freshDir(tag);
    o.assetsDir = SKELVANE_ASSETS_DIR;
    o.seed = seed;
    o.clockEpoch = 1700000000;
    return o;
}

// State: the scene's state; StateOf: how to find it in the running scene.
template <class State, State* (*StateOf)(eng::Scene*)>
struct CourtRun {
    // prepare runs after start-up has set the game up and before the scene is built.
    CourtRun(const std::string& scene, uint64_t seed, std::function<void(game::Game&)> prepare)
        : engine(options(scene, seed)), game(engine) {
        engine.trace.observer = [this](const nlohmann::json& e) { events.push_back(e); };
        game::StartUp(engine, game, app::GameScenes(), scene);
        if (prepare) prepare(game);
        frame();  // the scene is built on the first frame
        buildMs = engine.clock.now();
    }
    ~CourtRun() {
        engine.store->flush();  // the writer thread may still be writing into the dir
        testdir::remove(engine.options().dataDir);
    }
    CourtRun(const CourtRun&) = delete;
    CourtRun& operator=(const CourtRun&) = delete;

    State* state() { return StateOf(engine.scenes->current()); }
    State& s() {
        auto* st = state();
        EXPECT_NE(st, nullptr);
        return *st;
    }
    std::string scene() const { return engine.scenes->currentName(); }

    void frame() { engine.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs frames until the clock has passed ms after from (the build when not given).
    void runTo(double ms, double from = -1) {
        const double t0 = from < 0 ? buildMs : from;
        while (engine.clock.now() < t0 + ms - 1e-6) frame();
    }
    void runFor(double ms) { runTo(ms, engine.clock.now()); }
    void touch(eng::TouchPhase phase, double x, double y, int id = 1) {
        engine.input.queueTouch(id, phase, x, y);
        frame();
    }

    // Puts the ball at rest at (x, y); the body follows at the next step.
    void placeBall(double x, double y) {
        s().Ball->x = x;
        s().Ball->y = y;
        s().BallBody.setLinearVelocity(0, 0);
    }
    eng::Point ballVelocity() { return s().BallBody.linearVelocity(); }

    std::vector<nlohmann::json> named(const std::string& ev) const { return shelltest::eventsOf(events, ev); }
    // Sound events on a channel, in order.
    std::vector<nlohmann::json> sounds(int ch) const { return shelltest::soundsOn(events, ch); }
    // The files they played.
    std::vector<std::string> files(int ch) const { return shelltest::filesOn(events, ch); }
    void clearEvents() { events.clear(); }
    // The object of the current scene's view with this name, or null.
    eng::DisplayObject* find(const std::string& name) { return shelltest::findNamed(game.rootGroup.get(), name); }

    eng::Engine engine;
    game::Game game;
    std::vector<nlohmann::json> events;
    double buildMs = 0;
};

}  // namespace courttest
