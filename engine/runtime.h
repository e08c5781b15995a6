#pragma once
// Virtual time: the clock, timers, tweens and per-frame listeners. Nothing here reads real time.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/easing.h"
#include "engine/handle.h"

namespace eng {

constexpr double kFrameMs = 1000.0 / 60.0;

class Clock {
public:
    double now() const { return ms_; }  // ms since start-up
    long frame() const { return frame_; }
    void tick() { ++frame_; ms_ = frame_ * kFrameMs; }

private:
    long frame_ = 0;
    double ms_ = 0;
};

struct TimerEvent {
    int count = 0;  // how many times this timer has fired, including this one
};

class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}
    // iterations: 1 once, n times, 0 or negative forever. Every elapsed period fires, in due order,
    // several times in one frame when the period is shorter than a frame.
    Handle performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn, int iterations = 1);
    Handle after(double delayMs, std::function<void()> fn) {
        return performWithDelay(delayMs, [f = std::move(fn)](const TimerEvent&) { f(); }, 1);
    }
    void update();  // fire everything due at the clock's time
    size_t activeCount() const;

private:
    struct Rec : Cancellable {
        double period, next;
        int remaining;  // <= 0 forever
        int fired = 0;
        std::function<void(const TimerEvent&)> fn;
        long seq;
    };
    const Clock& clock_;
    std::vector<std::shared_ptr<Rec>> recs_;
    long seq_ = 0;
};

// Target values of a tween; a property left empty is not animated.
struct TweenParams {
    double time = 500;   // ms
    double delay = 0;    // ms; start values are taken when the delay ends
    bool delta = false;  // the values are added to the start values
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    Easing easing = easing::linear;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}
    Handle to(const ObjectPtr& obj, TweenParams p);
    Handle from(const ObjectPtr& obj, TweenParams p);  // animates from the given values to the current ones
    void cancelAll(const DisplayObject* obj);             // every tween on this object
    void update();
    size_t activeCount() const;

private:
    struct Rec;
    static void advance(Rec& r, double now);  // one frame of one tween
    const Clock& clock_;
    std::vector<std::shared_ptr<Rec>> recs_;
};

struct FrameEvent {
    double time = 0;  // ms of the virtual clock
    long frame = 0;
};

class FrameEvents {
public:
    // Listeners may be added and removed at any time, also from inside one; one added during a frame
    // first runs on the next frame.
    Handle add(std::function<void(const FrameEvent&)> fn);
    void dispatch(const FrameEvent& e);
    size_t count() const;

private:
    struct Rec : Cancellable {
        std::function<void(const FrameEvent&)> fn;
    };
    std::vector<std::shared_ptr<Rec>> recs_;
};

}  // namespace eng
