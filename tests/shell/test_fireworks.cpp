// Fireworks and spray: where the sparks land, their colours and timing.
#include <cmath>
#include <set>

#include "shell/emitter.h"
#include "shell/fireworks.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {

// Holds where and when an object was first seen. The shared pointer keeps the object alive after
// it leaves the group, so its final position, alpha and removal can still be checked.
struct Spark {
    std::shared_ptr<eng::DisplayObject> obj;
    double x0, y0, born;
};

// Watches levelGroup every frame and keeps every object that appears in it.
struct Watch {
    explicit Watch(Running& run) : r(run) {}
    Running& r;
    std::vector<Spark> sparks, flashes, rockets;
    std::set<const eng::DisplayObject*> seen;
    void frames(double ms) {
        const double until = r.engine->clock.now() + ms;
        // The small tolerance keeps rounding in the clock from adding one frame too many.
        while (r.engine->clock.now() < until - 1e-6) {
            r.engine->frame();
            scan();
        }
    }
    void scan() {
        for (const auto& c : r.game->levelGroup->children()) {
            // Objects are told apart by address. A recorded one is kept alive by its Spark, so a
            // later object cannot reuse its address and be missed.
            if (!seen.insert(c.get()).second) continue;
            Spark s{c, c->x, c->y, r.engine->clock.now()};
            if (c->name == "particle") sparks.push_back(s);
            else if (c->name == "flash") flashes.push_back(s);
            else if (c->name == "rocket") rockets.push_back(s);
        }
    }
};

}  // namespace

TEST(Fireworks, BurstsStayInBoundsWithOneColourEach) {
    Running r(shelltest::freshDir("fw"), {}, 11);
    r.start();
    Watch w(r);
    std::vector<eng::Color> burstColours;
    for (int i = 0; i < 8; ++i) {
        game::ShootFirework(*r.game);
        // Scanned before a frame passes, so the rocket's x0 and y0 are its launch point rather
        // than somewhere along its flight.
        w.scan();
        w.frames(200);
    }
    // With the 200 ms already run after the last launch this makes 3800 ms, enough for its 2000 ms
    // climb and the 1200 ms flight of its sparks.
    w.frames(3600);
    ASSERT_EQ(w.rockets.size(), 8u);
    ASSERT_EQ(w.flashes.size(), 8u);
    ASSERT_EQ(w.sparks.size(), 8u * 40);
    for (const auto& rk : w.rockets) {
        EXPECT_EQ(rk.x0, 160);
        EXPECT_EQ(rk.y0, 480);
        EXPECT_TRUE(rk.obj->removed());
    }
    // Launches are 200 ms apart and each climb takes about 2000 ms, so bursts come in launch
    // order. That lets index b pair a rocket with its flash and with sparks b * 40 to b * 40 + 39.
    for (size_t b = 0; b < 8; ++b) {
        const auto& flash = w.flashes[b];
        EXPECT_GE(flash.x0, 30);
        EXPECT_LE(flash.x0, 290);
        EXPECT_GE(flash.y0, 30);
        EXPECT_LE(flash.y0, 300);
        const double radius = static_cast<eng::Circle&>(*flash.obj).radius;
        EXPECT_GE(radius, 10);
        EXPECT_LE(radius, 20);
        // Birth times are noted after a whole frame, hence the 20 ms of leeway.
        EXPECT_NEAR(flash.born, w.rockets[b].born + 2000, 20);
        const eng::Color c0 = w.sparks[b * 40].obj->fill.color;
        for (size_t i = 0; i < 40; ++i) {
            const auto& s = w.sparks[b * 40 + i];
            EXPECT_EQ(s.x0, flash.x0);
            EXPECT_EQ(s.y0, flash.y0);
            EXPECT_TRUE(s.obj->removed());  // 1200 ms flights are over
            // A removed spark keeps its last position, so this is the full distance flown from the
            // burst's centre.
            const double d = std::hypot(s.obj->x - s.x0, s.obj->y - s.y0);
            EXPECT_GE(d, 70 - 1e-6);
            EXPECT_LE(d, 130 + 1e-6);
            EXPECT_DOUBLE_EQ(s.obj->alpha, 0);
            EXPECT_EQ(static_cast<eng::Circle&>(*s.obj).radius, 2);
            const eng::Color c = s.obj->fill.color;
            EXPECT_EQ(c.r, c0.r);
            EXPECT_EQ(c.g, c0.g);
            EXPECT_EQ(c.b, c0.b);
        }
        // The floor is 20 on a 0 to 255 scale, about 0.078, which keeps a burst from coming out
        // black.
        for (double comp : {c0.r, c0.g, c0.b}) EXPECT_GE(comp, 20 / 255.0 - 1e-9);
        burstColours.push_back(c0);
    }
    std::set<double> reds;
    for (const auto& c : burstColours) reds.insert(c.r);
    // Two different red values are enough to show that the bursts do not all share one colour.
    EXPECT_GT(reds.size(), 1u);
    EXPECT_EQ(r.game->levelGroup->numChildren(), 0u);
}

TEST(Fireworks, SprayFinishesInAbout400MsAndRunsUnseenToo) {
    Running r(shelltest::freshDir("spray"), {}, 5);
    r.start();
    r.game->levelGroup->alpha = 0;  // hidden layer: the spray still runs to its end
    Watch w(r);
    const double t0 = r.engine->clock.now();
    game::StartSprayer(*r.game);
    // Long enough for the emission and for the last spark's flight, which the removed() checks
    // below depend on.
    w.frames(1700);
    ASSERT_EQ(w.sparks.size(), 40u);
    // The last of 40 sparks appears about 400 ms after the start, which makes roughly one every 10
    // ms.
    EXPECT_LE(w.sparks.back().born - t0, 420);
    EXPECT_GE(w.sparks.back().born - t0, 380);
    std::set<double> reds;
    for (const auto& s : w.sparks) {
        // Sparks of one spray share their x, while y is checked just against its range.
        EXPECT_EQ(s.x0, w.sparks[0].x0);
        EXPECT_GE(s.x0, 30);
        EXPECT_LE(s.x0, 290);
        EXPECT_GE(s.y0, 420);
        EXPECT_LE(s.y0, 450);
        const double d = std::hypot(s.obj->x - s.x0, s.obj->y - s.y0);
        EXPECT_GE(d, 49 - 1e-6);
        EXPECT_LE(d, 91 + 1e-6);
        EXPECT_EQ(static_cast<eng::Circle&>(*s.obj).radius, 1.5);
        EXPECT_TRUE(s.obj->removed());
        reds.insert(s.obj->fill.color.r);
    }
    // Two sparks may draw the same red by chance, so this asks for more than 10 values and not for
    // 40.
    EXPECT_GT(reds.size(), 10u);  // a colour of its own for each spark
}

TEST(Emitter, AbsentXEmitsNothingAndZeroIsAPosition) {
    Running r(shelltest::freshDir("emit"));
    r.start();
    auto group = eng::newGroup();
    auto e = game::createEmitter(100, 4, 1200, 1, 0);
    // The x is optional: nullopt means there is no place to emit from, while 0.0 below is a real
    // position at the left edge and must not be taken for absent.
    e.emit(*r.engine, *group, std::nullopt, 50);
    EXPECT_EQ(group->numChildren(), 0u);
    e.emit(*r.engine, *group, 0.0, 50);
    ASSERT_EQ(group->numChildren(), 1u);
    EXPECT_EQ(group->child(0)->x, 0);
    // Default fill without a colour; inactive emits nothing.
    EXPECT_EQ(group->child(0)->fill.color.r, 1);
    e.Deactivate();
    e.emit(*r.engine, *group, 10.0, 50);
    EXPECT_EQ(group->numChildren(), 1u);
    const auto v = game::Emitter::VecFromAngleFixed(0, 10);
    EXPECT_NEAR(v.x, 0, 1e-9);
    EXPECT_NEAR(v.y, 10, 1e-9);  // angle 0 points down the screen
}
