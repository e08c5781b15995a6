// Tweens: start values captured after the delay, end values, deltas, combining, cancel and removal.
#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

// Steps tweens frame by frame on a manual clock and checks the properties of real display objects.
// Each run step ticks before it updates, so n frames put the tweens at n times 1000/60 ms. Objects
// normally hang under root, which shares ownership with the test's own pointer; the lifetime tests
// have to drop both before an object can be freed. The easing test at the end calls the curves
// directly, without the fixture.
struct Fixture {
    eng::Clock clock;
    eng::Tweens tweens{clock};
    std::shared_ptr<eng::Group> root = eng::newGroup();
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.tick();
            tweens.update();
        }
    }
};

TEST(Tweens, StartValueIsTakenWhenTheDelayEnds) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    eng::TweenParams p;
    p.delay = 100;
    p.time = 100;
    p.x = 100;
    bool done = false;
    p.onComplete = [&] { done = true; };
    f.tweens.to(r, p);
    // Three frames are 50 ms, half of the delay, so x must not have moved yet.
    f.run(3);
    EXPECT_EQ(r->x, 0);
    r->x = 50;  // moved during the delay: the tween starts from here
    f.run(6);   // 150 ms: half way
    // The tween has run for 50 of its 100 ms, so x is halfway from 50 to 100. Had the start been
    // captured when the tween was created, it would be 50 here.
    EXPECT_NEAR(r->x, 75, 1.0);
    // Twelve frames in all reach 200 ms, the delay plus the duration. The end value is compared
    // exactly, so it can't be left to rounding in the interpolation.
    f.run(3);
    EXPECT_EQ(r->x, 100);
    EXPECT_TRUE(done);
    EXPECT_EQ(f.tweens.activeCount(), 0u);
}

TEST(Tweens, EasedValuesAndExactEndValues) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    eng::TweenParams p;
    p.time = 1000;
    p.alpha = 0;
    p.rotation = 90;
    p.easing = eng::easing::outBounce;
    f.tweens.to(r, p);
    f.run(30);  // 500 ms
    // outBounce(0.5) is 0.765625, so the rotation should be about 68.9 degrees; the tolerance
    // allows for small timing differences.
    EXPECT_NEAR(r->rotation, 90 * eng::easing::outBounce(0.5), 1.5);
    f.run(40);
    EXPECT_EQ(r->alpha, 0);
    EXPECT_EQ(r->rotation, 90);
}

TEST(Tweens, ZeroTimeAppliesEndValuesOnTheNextUpdate) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    eng::TweenParams p;
    p.time = 0;
    p.xScale = 3;
    f.tweens.to(r, p);
    // Even with no duration, the call itself leaves the object alone; the change waits for update.
    EXPECT_EQ(r->xScale, 1);
    f.run(1);
    EXPECT_EQ(r->xScale, 3);
}

TEST(Tweens, RelativeDeltasAndTweensOnOtherPropertiesCombine) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 10, 20, 10, 10);
    eng::TweenParams dx;
    dx.time = 100;
    dx.delta = true;
    dx.x = 30;
    eng::TweenParams fy;
    fy.time = 200;
    fy.y = 0;
    f.tweens.to(r, dx);
    f.tweens.to(r, fy);
    // 250 ms outlasts both tweens. The delta gives 10 + 30 = 40, while y goes to the absolute
    // value 0, and neither tween disturbs the property it was not given.
    f.run(15);
    EXPECT_EQ(r->x, 40);
    EXPECT_EQ(r->y, 0);
}

TEST(Tweens, FromAnimatesTowardsTheCurrentValue) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 100, 0, 10, 10);
    eng::TweenParams p;
    p.time = 100;
    p.x = 0;
    f.tweens.from(r, p);
    f.run(1);
    // One frame is a sixth of the duration, so x is near 17: the object has jumped to the given
    // value and is on its way back to 100.
    EXPECT_LT(r->x, 30);
    f.run(10);
    EXPECT_EQ(r->x, 100);
}

TEST(Tweens, CancelStopsWithoutCompleting) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    eng::TweenParams p;
    p.time = 100;
    p.x = 100;
    bool done = false;
    p.onComplete = [&] { done = true; };
    auto h = f.tweens.to(r, p);
    f.run(2);
    const double at = r->x;
    h.cancel();
    f.run(10);
    // The object stays where the cancel caught it, neither jumping to the end nor returning to its
    // start.
    EXPECT_EQ(r->x, at);
    EXPECT_FALSE(done);
    h.cancel();  // twice is harmless
}

TEST(Tweens, RemovedObjectStopsSilentlyAndCanBeFreed) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    std::weak_ptr<eng::Rect> weak = r;
    eng::TweenParams p;
    p.time = 100;
    p.x = 100;
    bool done = false;
    p.onComplete = [&] { done = true; };
    f.tweens.to(r, p);
    f.run(1);
    // This drops the group's reference and the reset below drops the test's, so only a reference
    // held by the tween could keep the object alive.
    r->removeSelf();
    r.reset();
    EXPECT_TRUE(weak.expired()) << "a tween must not keep its object alive";
    f.run(10);
    EXPECT_FALSE(done);
}

TEST(Tweens, RemovingTheObjectInsideItsOwnOnCompleteAndChaining) {
    Fixture f;
    auto r = eng::newRect(f.root.get(), 0, 0, 10, 10);
    auto other = eng::newRect(f.root.get(), 0, 0, 10, 10);
    eng::TweenParams p;
    p.time = 50;
    p.x = 10;
    // Captures r by reference, so the reset releases the test's pointer while the tween's own
    // completion is still running.
    p.onComplete = [&] {
        r->removeSelf();
        r.reset();
        eng::TweenParams q;
        q.time = 50;
        q.y = 10;
        f.tweens.to(other, q);  // a tween started from a completion runs normally
    };
    f.tweens.to(r, p);
    // The first tween ends at 50 ms and the chained one needs 50 more, so 166 ms covers both.
    f.run(10);
    EXPECT_EQ(f.root->numChildren(), 1u);
    EXPECT_EQ(other->y, 10);
}

// An object held by nothing but the game's own pointer, which onStart lets go of: the tween ends
// with it and nothing touches freed memory.
TEST(Tweens, OnStartThatDropsTheLastReference) {
    Fixture f;
    // With no parent group, r is the sole owner on the test's side.
    std::shared_ptr<eng::Rect> r = eng::newRect(nullptr, 0, 0, 10, 10);
    std::weak_ptr<eng::Rect> weak = r;
    eng::TweenParams p;
    p.time = 100;
    p.x = 100;
    p.onStart = [&] { r.reset(); };
    bool done = false;
    p.onComplete = [&] { done = true; };
    f.tweens.to(r, p);
    // There is no delay, so the first update calls onStart and the object goes away in the middle
    // of that update.
    f.run(1);
    EXPECT_TRUE(weak.expired());
    f.run(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(f.tweens.activeCount(), 0u);
}

TEST(Easing, StandardCurvesHitTheirEndsAndKnownMidpoints) {
    using namespace eng::easing;
    const std::pair<const char*, double (*)(double)> all[] = {
        {"linear", linear},       {"inQuad", inQuad},         {"outQuad", outQuad},     {"inOutQuad", inOutQuad},
        {"outInQuad", outInQuad}, {"inCubic", inCubic},       {"outCubic", outCubic},   {"inOutCubic", inOutCubic},
        {"inExpo", inExpo},       {"outExpo", outExpo},       {"inOutExpo", inOutExpo}, {"inCirc", inCirc},
        {"outCirc", outCirc},     {"inOutCirc", inOutCirc},   {"inBack", inBack},       {"outBack", outBack},
        {"inOutBack", inOutBack}, {"inBounce", inBounce},     {"outBounce", outBounce}, {"inOutBounce", inOutBounce},
        {"inSine", inSine},       {"outSine", outSine},       {"inOutSine", inOutSine}, {"inElastic", inElastic},
        {"outElastic", outElastic}, {"inOutElastic", inOutElastic}};
    for (auto [name, f] : all) {
        // The textbook exponential curve starts at 2^-10, about 0.00098, which is why the
        // tolerance is no tighter than 1e-3.
        EXPECT_NEAR(f(0), 0, 1e-3) << name;
        EXPECT_NEAR(f(1), 1, 1e-3) << name;
    }
    EXPECT_DOUBLE_EQ(inQuad(0.5), 0.25);
    EXPECT_DOUBLE_EQ(outQuad(0.5), 0.75);
    // The first half of the curve is 4t^3, and 4 * 0.015625 = 0.0625.
    EXPECT_DOUBLE_EQ(inOutCubic(0.25), 0.0625);
    EXPECT_LT(inBack(0.2), 0) << "back overshoots below the start";
    EXPECT_GT(outBack(0.8), 1);
    EXPECT_NEAR(outBounce(0.5), 0.765625, 1e-9);
    EXPECT_NEAR(inOutExpo(0.5), 0.5, 1e-9);
}

}  // namespace
