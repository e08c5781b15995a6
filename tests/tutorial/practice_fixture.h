#pragma once
// The practice course in-process: the engine headless with a fresh store, start-up entering the
// course as the driver's --scene does, and a player who steers with one finger toward the ball
// and plays it by the scene's hit rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "court/ball.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "tutorial/practice_scene.h"
#include "tutorial/practice_state.h"

namespace tutorialtest {

inline eng::EngineOptions options(const std::string& tag, uint64_t seed) {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("skelvane-tutorial-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.assetsDir = SKELVANE_ASSETS_DIR;
    o.seed = seed;
    o.clockEpoch = 1700000000;
    return o;
}

struct CourseRun {
    // prepare runs after start-up has stored the characters and before the scene is built.
    explicit CourseRun(bool contactHit, std::function<void(game::Game&)> prepare = {}, uint64_t seed = 5)
        : engine(options(contactHit ? "x" : "r", seed)), game(engine) {
        engine.trace.observer = [this](const nlohmann::json& e) { events.push_back(e); };
        game::StartUp(engine, game, app::GameScenes(), contactHit ? "gametutorialx" : "gametutorial");
        if (prepare) prepare(game);
        frame();  // the scene is built on the first frame
        buildMs = engine.clock.now();
    }
    ~CourseRun() {
        engine.store->flush();  // the writer thread may still be writing into the dir
        std::filesystem::remove_all(engine.options().dataDir);
    }

    tutorial::PracticeState* state() { return tutorial::PracticeStateOf(engine.scenes->current()); }
    tutorial::PracticeState& s() {
        auto* st = state();
        EXPECT_NE(st, nullptr);
        return *st;
    }
    void frame() { engine.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void runFor(double ms) {
        const double until = engine.clock.now() + ms;
        while (engine.clock.now() < until - 1e-6) frame();
    }
    void touch(eng::TouchPhase phase, double x, double y, int id = 1) {
        engine.input.queueTouch(id, phase, x, y);
        frame();
    }
    void tap(double x, double y) {
        engine.input.queueTap(x, y);
        touch(eng::TouchPhase::Began, x, y);
        touch(eng::TouchPhase::Ended, x, y);
    }
    void pressContinue() {
        tap(160, 210);
        runFor(100);
    }
    // Both Continue presses, then the wait until play opens.
    void readIntro() {
        runFor(500);
        pressContinue();
        pressContinue();
        runFor(600);
    }

    // One attempt: a finger steers the player beside the ball (release swing: lifts once the ball is
    // in reach; contact hit: runs into it) and keeps playing every ball that comes back, until the
    // point ends. sideways: how fast the player runs in points a frame at the last approach; after
    // hits connecting shots the player stands still. onFrame sees every frame of the attempt.
    void playAttempt(double sideways = 9, int hits = 1000, std::function<void()> onFrame = {},
                     int maxFrames = 1500) {
        auto& st = s();
        const bool rs = st.releaseSwing();
        double fx = 160, fy = 300;
        bool down = false;
        int connected = 0;
        bool couldHit = st.AllowHit(1);
        const double point0 = points();
        for (int i = 0; i < maxFrames && points() == point0; ++i) {
            if (onFrame) onFrame();
            if (couldHit && !st.AllowHit(1)) ++connected;
            couldHit = st.AllowHit(1);
            if (!st.PlayEnabled || connected >= hits) {
                if (down) touch(eng::TouchPhase::Ended, fx, fy);
                down = false;
                frame();
                continue;
            }
            const double bx = st.Ball->x, px = st.PlayerController.obj->x;
            const eng::Point v = st.BallBody.linearVelocity();
            const bool coming = v.y > 0 || (v.x == 0 && v.y == 0);
            if (!down) {
                if (!coming) {
                    frame();
                    continue;
                }
                touch(eng::TouchPhase::Began, fx, fy);
                down = true;
                continue;
            }
            // Where the ball will cross the player's line, near enough for these straight shots.
            double aimX = bx;
            if (v.y > 0) aimX = bx + v.x * (st.PlayerController.obj->y - st.Ball->y) / v.y;
            aimX = std::clamp(aimX, 0.0, 320.0);
            const double dx = std::clamp((aimX - px) / 3, -sideways / 3, sideways / 3);
            fx += dx;
            if (rs && st.BallInReach && coming) {
                touch(eng::TouchPhase::Ended, fx, fy);
                down = false;
                continue;
            }
            touch(eng::TouchPhase::Moved, fx, fy);
            if (!coming && down && !rs) {
                // The contact hit's shot is away: lift and wait for the next ball.
                touch(eng::TouchPhase::Ended, fx, fy);
                down = false;
            }
        }
        if (down) touch(eng::TouchPhase::Ended, fx, fy);
    }
    // The course's point ends so far.
    double points() const { return static_cast<double>(named("tutorial.won").size() + named("tutorial.lost").size()); }

    std::vector<nlohmann::json> named(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == ev) out.push_back(e);
        return out;
    }
    std::vector<nlohmann::json> sounds(int ch) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "sound" && e.value("ch", 0) == ch) out.push_back(e);
        return out;
    }

    eng::Engine engine;
    game::Game game;
    std::vector<nlohmann::json> events;
    double buildMs = 0;
};

}  // namespace tutorialtest
