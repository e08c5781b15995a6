// Edge cases of the runtime core that games hit in practice: degenerate transforms under a finger,
// tweens chained on one object, per-finger focus and the wall clock's advance.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/engine.h"
#include "tests/temp_dir.h"

namespace {

// An object scaled to nothing (a card flipped edge-on, a pop-in starting at 0) covers no area;
// neither do the children of a group scaled to nothing.
TEST(Input, ObjectsScaledToNothingTakeNoTouch) {
    struct Case {
        const char* what;
        double groupX, groupY, rectX, rectY;
    };
    const Case cases[] = {
        {"rect xScale 0", 1, 1, 0, 1},
        {"rect yScale 0", 1, 1, 1, 0},
        {"group xScale 0", 0, 1, 1, 1},
        {"group both 0", 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        auto root = eng::newGroup();
        auto below = eng::newRect(root.get(), 160, 240, 320, 480);
        int belowTouches = 0, flatTouches = 0;
        // The comma expression counts the touch and then returns true, so one handler both records
        // the event and claims it.
        below->addTouchListener([&](const eng::TouchEvent&) { return ++belowTouches, true; });
        auto g = eng::newGroup(root.get());
        g->x = 50;
        g->y = 50;
        g->xScale = c.groupX;
        g->yScale = c.groupY;
        // Centred on the group's origin, which sits at (50, 50); unscaled it would cover 30 to 70
        // on both axes.
        auto flat = eng::newRect(g.get(), 0, 0, 40, 40);
        flat->xScale = c.rectX;
        flat->yScale = c.rectY;
        flat->addTouchListener([&](const eng::TouchEvent&) { return ++flatTouches, true; });
        g->addTapListener([](const eng::TapEvent&) { return true; });

        eng::Input in;
        in.setRoot(root.get());
        // One point is far from the flat rect and one exactly on its centre. A collapsed transform
        // has no inverse, so a careless mapping could put any point at the local origin and report
        // a hit even at (300, 400).
        for (const eng::Point p : {eng::Point{300, 400}, eng::Point{50, 50}}) {
            in.queueTouch(1, eng::TouchPhase::Began, p.x, p.y);
            in.queueTouch(1, eng::TouchPhase::Ended, p.x, p.y);
        }
        in.dispatchQueued(0);
        EXPECT_EQ(flatTouches, 0) << c.what;
        // Two points with a Began and an Ended each make four events, and all of them fall through
        // to the full-size rect.
        EXPECT_EQ(belowTouches, 4) << c.what;
        // Only the group has a tap listener, so the filter can pick nothing else.
        EXPECT_EQ(in.hitTest(300, 400, [](const eng::DisplayObject& o) { return o.hasTapListeners(); }), nullptr)
            << c.what << ": the group's own hit test";
    }
}

TEST(Input, FocusIsKeptPerFinger) {
    auto root = eng::newGroup();
    auto left = eng::newRect(root.get(), 80, 240, 160, 480);
    auto right = eng::newRect(root.get(), 240, 240, 160, 480);
    eng::Input in;
    in.setRoot(root.get());
    std::vector<std::pair<char, int>> got;
    for (auto [obj, tag] : {std::pair{left, 'L'}, std::pair{right, 'R'}}) {
        // The listener holds a raw pointer, since a shared one stored in the object's own listener
        // would keep the object alive for ever.
        obj->addTouchListener([&, o = obj.get(), t = tag](const eng::TouchEvent& e) {
            if (e.phase == eng::TouchPhase::Began) in.setFocus(o->shared_from_this(), e.id);
            got.emplace_back(t, e.id);
            return true;
        });
    }
    in.queueTouch(1, eng::TouchPhase::Began, 40, 100);
    in.queueTouch(2, eng::TouchPhase::Began, 280, 100);
    in.queueTouch(1, eng::TouchPhase::Moved, 300, 100);  // finger 1 crosses into the right half
    in.queueTouch(2, eng::TouchPhase::Moved, 10, 100);   // and finger 2 into the left
    in.queueTouch(2, eng::TouchPhase::Ended, 10, 100);
    in.queueTouch(1, eng::TouchPhase::Ended, 300, 100);
    // All six events go out in one dispatch, so focus taken in a Began has to count for the Moved
    // queued behind it.
    in.dispatchQueued(0);
    // By position alone, finger 1 at x 300 would report R; its focus keeps it on L until it lifts.
    const std::vector<std::pair<char, int>> want = {{'L', 1}, {'R', 2}, {'L', 1}, {'R', 2}, {'R', 2}, {'L', 1}};
    EXPECT_EQ(got, want);
    // The listeners never clear the focus, so the Ended event must release it.
    EXPECT_EQ(in.focusOf(1), nullptr);
    EXPECT_EQ(in.focusOf(2), nullptr);
}

TEST(Tweens, OnCompleteMayStartTheNextTweenOnTheSameObject) {
    eng::Clock clock;
    eng::Tweens tweens{clock};
    auto root = eng::newGroup();
    auto r = eng::newRect(root.get(), 0, 0, 10, 10);
    int legs = 0;
    std::function<void()> next = [&] {
        // The first call starts leg one, its completion starts leg two, and the third call only
        // counts, so two tweens run.
        if (++legs == 3) return;
        eng::TweenParams p;
        p.time = 100;
        p.delta = true;
        p.x = 30;
        // The stored copy still refers to the local variables by reference, so they must outlive
        // the updates below.
        p.onComplete = next;
        tweens.to(r, p);
    };
    next();
    std::vector<double> xs;
    // At 60 ticks a second this is 250 ms, enough for both 100 ms legs.
    for (int i = 0; i < 15; ++i) {
        clock.tick();
        tweens.update();
        xs.push_back(r->x);
    }
    EXPECT_EQ(r->x, 60) << "two legs of +30 from where each one started";
    EXPECT_EQ(legs, 3);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]) << "no jump back at the hand-over";
}

TEST(Engine, WallClockStartsAtTheGivenEpochAndAdvancesWithVirtualTime) {
    const testdir::Private data("wallclock");
    eng::EngineOptions o;
    o.dataDir = data.path.string();
    o.clockEpoch = 1700000000;
    o.seed = 5;
    eng::Engine e(o);
    EXPECT_EQ(e.wallClockSeconds(), 1700000000);
    for (int i = 0; i < 59; ++i) e.frame();
    EXPECT_EQ(e.wallClockSeconds(), 1700000000) << "983 ms is not yet a second";
    e.frame();
    EXPECT_EQ(e.wallClockSeconds(), 1700000001);
    // 210 frames make 3.5 s in all, and the clock reports whole seconds elapsed: 3, not a rounded
    // 4.
    for (int i = 0; i < 150; ++i) e.frame();
    EXPECT_EQ(e.wallClockSeconds(), 1700000003);
}

}  // namespace
