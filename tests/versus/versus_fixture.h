#pragma once
// A two-player game in-process: the engine headless with a fresh store, start-up entering "game2"
// or "game2x" as the driver's --scene does, and helpers for both players' fingers, the clock and
// the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "versus/versus_scene.h"
#include "versus/versus_state.h"

namespace versustest {

inline eng::EngineOptions options() {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("skelvane-versus-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.assetsDir = SKELVANE_ASSETS_DIR;
    o.seed = 11;
    o.clockEpoch = 1700000000;
    return o;
}

struct VersusRun {
    // prepare runs after start-up has set the match up and before the scene is built.
    explicit VersusRun(bool contactHit, std::function<void(game::Game&)> prepare = {})
        : VersusRun(std::string(contactHit ? "game2x" : "game2"), std::move(prepare)) {}
    VersusRun(const char* first, std::function<void(game::Game&)> prepare)
        : VersusRun(std::string(first), std::move(prepare)) {}
    VersusRun(const std::string& first, std::function<void(game::Game&)> prepare)
        : engine(options()), game(engine) {
        engine.trace.observer = [this](const nlohmann::json& e) { events.push_back(e); };
        game::StartUp(engine, game, app::GameScenes(), first);
        if (prepare) prepare(game);
        frame();  // the scene is built on the first frame
        buildMs = engine.clock.now();
    }
    ~VersusRun() {
        engine.store->flush();  // the writer thread may still be writing into the dir
        std::filesystem::remove_all(engine.options().dataDir);
    }

    versus::VersusState& s() {
        auto* st = versus::VersusStateOf(engine.scenes->current());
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
    void tap(double x, double y, int id = 1) {
        engine.input.queueTouch(id, eng::TouchPhase::Began, x, y);
        engine.input.queueTouch(id, eng::TouchPhase::Ended, x, y);
        frame();
    }
    // The first game's start button, then the whole intro: play is on.
    void startAndPlay() {
        tap(160, 240);
        releaseMs = engine.clock.now();
        runFor(4600);
    }
    void touch(int id, eng::TouchPhase phase, double x, double y) {
        engine.input.queueTouch(id, phase, x, y);
        frame();
    }
    // A finger dragged in steps of 4 points a frame.
    void drag(int id, double x0, double y0, double x1, double y1, bool lift = true) {
        touch(id, eng::TouchPhase::Began, x0, y0);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            touch(id, eng::TouchPhase::Moved, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        if (lift) touch(id, eng::TouchPhase::Ended, x1, y1);
    }
    std::vector<std::string> files(int ch) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "sound" && e.value("ch", 0) == ch) out.push_back(e["file"]);
        return out;
    }
    std::vector<nlohmann::json> named(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
    void clearEvents() { events.clear(); }
    // Puts the ball at rest at (x, y); the body follows at the next step.
    void placeBall(double x, double y) {
        s().Ball->x = x;
        s().Ball->y = y;
        s().BallBody.setLinearVelocity(0, 0);
    }
    eng::Point ballVelocity() { return s().BallBody.linearVelocity(); }
    // The object of the current scene's view with this name, or null.
    eng::DisplayObject* find(const std::string& name) {
        std::function<eng::DisplayObject*(eng::DisplayObject*)> walk = [&](eng::DisplayObject* o) -> eng::DisplayObject* {
            if (o->name == name) return o;
            if (auto* g = dynamic_cast<eng::Group*>(o))
                for (const auto& c : g->children())
                    if (auto* f = walk(c.get())) return f;
            return nullptr;
        };
        return game.rootGroup ? walk(game.rootGroup.get()) : nullptr;
    }

    eng::Engine engine;
    game::Game game;
    std::vector<nlohmann::json> events;
    double buildMs = 0, releaseMs = 0;
};

}  // namespace versustest
