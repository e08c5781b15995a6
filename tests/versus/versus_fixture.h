#pragma once
// A two-player game in-process, entered as "game2" or "game2x" as the driver's --scene does, with
// helpers for both players' fingers.
#include "tests/court/court_fixture.h"
#include "versus/versus_scene.h"
#include "versus/versus_state.h"

namespace versustest {

struct VersusRun : courttest::CourtRun<versus::VersusState, versus::VersusStateOf> {
    // prepare runs after start-up has set the match up and before the scene is built.
    explicit VersusRun(bool contactHit, std::function<void(game::Game&)> prepare = {})
        : VersusRun(std::string(contactHit ? "game2x" : "game2"), std::move(prepare)) {}
    VersusRun(const char* first, std::function<void(game::Game&)> prepare)
        : VersusRun(std::string(first), std::move(prepare)) {}
    VersusRun(const std::string& first, std::function<void(game::Game&)> prepare)
        : CourtRun(first, 11, std::move(prepare)) {}

    void tap(double x, double y, int id = 1) { shelltest::tapOneFrame(engine, x, y, id); }
    // The first game's start button, then the whole intro: play is on.
    void startAndPlay() {
        tap(160, 240);
        releaseMs = engine.clock.now();
        runFor(4600);
    }
    // The finger first: each player steers with his own.
    void touch(int id, eng::TouchPhase phase, double x, double y) { CourtRun::touch(phase, x, y, id); }
    // A finger dragged in steps of 4 points a frame.
    void drag(int id, double x0, double y0, double x1, double y1, bool lift = true) {
        touch(id, eng::TouchPhase::Began, x0, y0);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            touch(id, eng::TouchPhase::Moved, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        if (lift) touch(id, eng::TouchPhase::Ended, x1, y1);
    }

    double releaseMs = 0;
};

}  // namespace versustest
