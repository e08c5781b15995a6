#pragma once
// A whole game in-process: the engine headless with a fresh store, start-up entering a match scene
// as the driver's --scene does, and helpers to run frames, touch and read the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "match/match_scene.h"
#include "match/match_state.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace matchtest {

inline std::string freshDir(const std::string& tag) {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("skelvane-match-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline eng::EngineOptions options(const std::string& tag) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = freshDir(tag);
    o.assetsDir = SKELVANE_ASSETS_DIR;
    o.seed = 7;
    o.clockEpoch = 1700000000;
    return o;
}

struct MatchRun {
    // prepare runs after start-up has chosen the characters and before the scene is built.
    explicit MatchRun(bool contactHit, std::function<void(game::Game&)> prepare = {})
        : engine(options(contactHit ? "x" : "r")), game(engine) {
        engine.trace.observer = [this](const nlohmann::json& e) { events.push_back(e); };
        game::StartUp(engine, game, app::GameScenes(), contactHit ? "gamex" : "game");
        if (prepare) prepare(game);
        frame();  // the scene is built on the first frame
        buildMs = engine.clock.now();
    }
    ~MatchRun() {
        engine.store->flush();  // the writer thread may still be writing into the dir
        std::filesystem::remove_all(engine.options().dataDir);
    }

    match::MatchState& s() {
        auto* st = match::MatchStateOf(engine.scenes->current());
        EXPECT_NE(st, nullptr);
        return *st;
    }
    void frame() { engine.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs frames until the clock has passed ms after the build.
    void runTo(double msAfterBuild) {
        while (engine.clock.now() < buildMs + msAfterBuild - 1e-6) frame();
    }
    void runToPlay() { runTo(4600); }
    void touch(eng::TouchPhase phase, double x, double y, int id = 1) {
        engine.input.queueTouch(id, phase, x, y);
        frame();
    }
    // Sound events on a channel (file names), in order.
    std::vector<nlohmann::json> sounds(int ch) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "sound" && e.value("ch", 0) == ch) out.push_back(e);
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

    eng::Engine engine;
    game::Game game;
    std::vector<nlohmann::json> events;
    double buildMs = 0;
};

}  // namespace matchtest
