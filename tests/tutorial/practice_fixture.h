#pragma once
// The practice course in-process: start-up entering the course as the driver's --scene does, and a
// player who steers with one finger toward the ball and plays it by the scene's hit rule.
#include <algorithm>
#include <cmath>

#include "court/ball.h"
#include "tests/court/court_fixture.h"
#include "tutorial/practice_scene.h"
#include "tutorial/practice_state.h"

namespace tutorialtest {

struct CourseRun : courttest::CourtRun<tutorial::PracticeState, tutorial::PracticeStateOf> {
    // prepare runs after start-up has stored the characters and before the scene is built.
    explicit CourseRun(bool contactHit, std::function<void(game::Game&)> prepare = {}, uint64_t seed = 5)
        : CourtRun(contactHit ? "gametutorialx" : "gametutorial", seed, std::move(prepare)) {}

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
            const double bx = st.Ball->x, px = st.Bottom.Controller.obj->x;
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
            if (v.y > 0) aimX = bx + v.x * (st.Bottom.Controller.obj->y - st.Ball->y) / v.y;
            aimX = std::clamp(aimX, 0.0, 320.0);
            const double dx = std::clamp((aimX - px) / 3, -sideways / 3, sideways / 3);
            fx += dx;
            if (rs && st.Bottom.BallInReach && coming) {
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
};

}  // namespace tutorialtest
