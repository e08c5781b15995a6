// Timers, per-frame listeners and cancelling from inside callbacks, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace {

// Drives timers and per-frame listeners by hand on a clock that moves only when a test asks. Each
// step of run ticks the clock first and then updates the timers, so callbacks see the time of the
// frame they fire in. The listener test needs no clock and calls dispatch directly. Callbacks
// write into locals captured by reference, which the tests read between runs.
struct Clocked {
    eng::Clock clock;
    eng::Timers timers{clock};
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.tick();
            timers.update();
        }
    }
};

TEST(Timers, ShortPeriodCatchesUpSeveralTimesPerFrame) {
    Clocked c;
    std::vector<double> firedAt;
    int lastCount = 0;
    auto h = c.timers.performWithDelay(10, [&](const eng::TimerEvent& e) {
        firedAt.push_back(c.clock.now());
        lastCount = e.count;
    }, 40);
    c.run(23);  // 383 ms: 38 periods due
    EXPECT_EQ(firedAt.size(), 38u);
    EXPECT_TRUE(h.active());
    // By 416 ms a 41st period would be due, but the repeat limit of 40 ends the timer first.
    c.run(2);  // 416 ms
    EXPECT_EQ(firedAt.size(), 40u);
    EXPECT_EQ(lastCount, 40);
    EXPECT_FALSE(h.active()) << "a finished timer reads inactive";
    EXPECT_NEAR(firedAt.back(), 400, eng::kFrameMs);
    h.cancel();  // cancelling a finished timer is harmless
    c.run(30);
    EXPECT_EQ(firedAt.size(), 40u);
}

TEST(Timers, SeveralTimersFireInDueOrderWithinOneFrame) {
    Clocked c;
    std::string order;
    c.timers.performWithDelay(7, [&](const eng::TimerEvent&) { order += 'a'; }, 0);  // 7, 14, 21...
    c.timers.after(12, [&] { order += 'b'; });
    c.timers.after(3, [&] { order += 'c'; });
    c.timers.after(12, [&] { order += 'd'; });  // same due time as b: started later, runs later
    c.run(1);                                    // 16.7 ms
    // Due times are 3 for c, 7 for a, 12 for b and d, then 14 for a again; 21 lies past the frame.
    EXPECT_EQ(order, "cabda");
}

TEST(Timers, CancelFromInsideAnotherAndItself) {
    Clocked c;
    int victim = 0, selfCount = 0;
    eng::Handle victimH = c.timers.after(10, [&] { ++victim; });
    c.timers.after(5, [&] { victimH.cancel(); });  // due earlier in the same frame
    eng::Handle self;
    // The handle is declared before the assignment so that the callback can capture it. Up to 16
    // firings fit in the first frame, so stopping at three shows that a cancel takes effect inside
    // the catch-up.
    self = c.timers.performWithDelay(1, [&](const eng::TimerEvent&) {
        if (++selfCount == 3) self.cancel();
    }, 0);
    c.run(10);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(selfCount, 3);
    EXPECT_EQ(c.timers.activeCount(), 0u);
}

TEST(Timers, TimerStartedInsideACallbackWaitsForALaterFrame) {
    Clocked c;
    std::vector<long> frames;
    c.timers.after(1, [&] { c.timers.after(0, [&] { frames.push_back(c.clock.frame()); }); });
    c.run(3);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 2);
}

TEST(FrameEvents, AddAndRemoveFromInsideAListener) {
    eng::FrameEvents fe;
    int a = 0, b = 0, added = 0;
    eng::Handle ha;
    ha = fe.add([&](const eng::FrameEvent&) {
        ++a;
        ha.cancel();  // removes itself while running
        fe.add([&](const eng::FrameEvent&) { ++added; });
    });
    fe.add([&](const eng::FrameEvent&) { ++b; });
    fe.dispatch({});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(added, 0) << "a listener added during a frame first runs on the next";
    fe.dispatch({});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(added, 1);
    // The second listener and the added one remain. The first ran once, so it added just one.
    EXPECT_EQ(fe.count(), 2u);
}

}  // namespace
