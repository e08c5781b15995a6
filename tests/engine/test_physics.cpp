// The physics wrapper driven headless: bodies on display objects, joints, collision events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"

using namespace eng;

namespace {

struct Seen {
    CollisionPhase phase;
    std::string a, b;  // names sorted, so the order the world reports them in does not matter
    double frame;
};

// A court-like group holding the bodies, and a recorder of collision events.
struct Fixture_ {
    Engine engine{EngineOptions{}};
    std::shared_ptr<Group> court = newGroup(engine.stage.get());
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(engine);
    std::vector<Seen> seen;
    int frame = 0;
    Handle listener;

    Fixture_() {
        listener = world->addCollisionListener([this](const CollisionEvent& e) {
            std::string a = e.object1->name, b = e.object2->name;
            if (b < a) std::swap(a, b);
            seen.push_back({e.phase, a, b, double(frame)});
        });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            world->step();
        }
    }
    std::shared_ptr<Circle> circle(const std::string& name, double x, double y, double r) {
        auto c = newCircle(court.get(), x, y, r);
        c->name = name;
        return c;
    }
    std::shared_ptr<Rect> rect(const std::string& name, double x, double y, double w, double h) {
        auto o = newRect(court.get(), x, y, w, h);
        o->name = name;
        return o;
    }
    int count(CollisionPhase ph, const std::string& x, const std::string& y) const {
        std::string a = x, b = y;
        if (b < a) std::swap(a, b);
        return int(std::count_if(seen.begin(), seen.end(),
                                 [&](const Seen& s) { return s.phase == ph && s.a == a && s.b == b; }));
    }
    const Seen* first(CollisionPhase ph, const std::string& x, const std::string& y) const {
        std::string a = x, b = y;
        if (b < a) std::swap(a, b);
        for (const auto& s : seen)
            if (s.phase == ph && s.a == a && s.b == b) return &s;
        return nullptr;
    }
};

Fixture fixture(Shape shape, double density, double friction, double bounce, bool sensor) {
    Fixture f;
    f.shape = std::move(shape);
    f.density = density;
    f.friction = friction;
    f.bounce = bounce;
    f.sensor = sensor;
    return f;
}

BodyDef ballDef() {
    BodyDef d;
    d.type = BodyType::Dynamic;
    Fixture f;
    f.shape = Shape::circle(15);
    f.bounce = 1;
    f.friction = 0;
    f.sensor = true;
    d.fixtures = {f};
    d.bullet = true;
    return d;
}

BodyDef staticBox(double w, double h, double angle = 0) {
    BodyDef d;
    d.type = BodyType::Static;
    Fixture f;
    f.shape = Shape::box(w, h, 0, 0, angle);
    f.bounce = 0;
    f.friction = 0;
    d.fixtures = {f};
    return d;
}

}  // namespace

// The whole rally in one scene: a sensor ball flying through a wall, a dragged body following its
// touch target into a sensor zone and out again.
TEST(Physics, RallySceneReportsPairsAndSpeeds) {
    Fixture_ s;
    auto ball = s.circle("ball", 160, 300, 15);
    auto wall = s.rect("wall", 300, 300, 20, 200);
    auto zone = s.rect("zone", 160, 100, 60, 60);
    auto finger = s.circle("finger", 40, 100, 20);

    Body ballBody = s.world->addBody(ball, ballDef());
    s.world->addBody(wall, staticBox(20, 200));
    BodyDef zd = staticBox(60, 60);
    zd.fixtures[0].sensor = true;
    s.world->addBody(zone, zd);
    BodyDef fd;
    fd.fixtures = {fixture(Shape::circle(20), 0.1, 1, 1, false)};
    fd.fixedRotation = true;
    fd.linearDamping = 10;
    Body fingerBody = s.world->addBody(finger, fd);

    ballBody.setLinearVelocity(600, 0);
    Joint drag = s.world->newTouchJoint(fingerBody, 40, 100, TouchJointDef{1000000, 100, 0});
    ASSERT_TRUE(drag.valid());

    // The touch moves right at 240 points per second (4 points a frame) for 60 frames.
    for (int i = 1; i <= 60; ++i) {
        drag.setTarget(40 + 4 * i, 100);
        s.steps(1);
        if (i == 10) {
            // Velocities are in points per second of the group's coordinates.
            EXPECT_NEAR(ballBody.linearVelocity().x, 600, 1e-3);
            EXPECT_NEAR(ball->x, 160 + 600.0 * 10 / 60, 0.5);
            EXPECT_NEAR(fingerBody.linearVelocity().x, 240, 30);
        }
    }
    EXPECT_NEAR(finger->x, 280, 6);  // follows the target closely
    EXPECT_NEAR(finger->y, 100, 1);

    // Ball: touches the wall (x 275..325 with its radius) and passes through, as a sensor.
    const Seen* bw = s.first(CollisionPhase::Began, "ball", "wall");
    const Seen* ew = s.first(CollisionPhase::Ended, "ball", "wall");
    ASSERT_TRUE(bw && ew);
    EXPECT_NEAR(bw->frame, 12, 1);  // 160 + 10 * f >= 275
    EXPECT_NEAR(ew->frame, 17, 1);  // 160 + 10 * f > 325
    EXPECT_GT(ball->x, 325);
    // Finger (solid, dynamic) enters the sensor zone (x 130..190, radius 20) and leaves it.
    EXPECT_EQ(s.count(CollisionPhase::Began, "finger", "zone"), 1);
    EXPECT_EQ(s.count(CollisionPhase::Ended, "finger", "zone"), 1);
    const Seen* bz = s.first(CollisionPhase::Began, "finger", "zone");
    const Seen* ez = s.first(CollisionPhase::Ended, "finger", "zone");
    ASSERT_TRUE(bz && ez);
    EXPECT_LT(bz->frame, ez->frame);
    EXPECT_EQ(s.count(CollisionPhase::Began, "wall", "zone"), 0);  // static pairs never meet
    EXPECT_EQ(s.seen.size(), 4u);
}

// The ball's speed after each wall contact is its own business: a sensor is never pushed.
TEST(Physics, SensorBallKeepsItsVelocityThroughBodies) {
    Fixture_ s;
    auto ball = s.circle("ball", 100, 100, 15);
    auto wall = s.rect("wall", 140, 100, 20, 200);
    Body b = s.world->addBody(ball, ballDef());
    s.world->addBody(wall, staticBox(20, 200));
    b.setLinearVelocity(300, -120);
    s.steps(30);
    EXPECT_NEAR(b.linearVelocity().x, 300, 1e-3);
    EXPECT_NEAR(b.linearVelocity().y, -120, 1e-3);
    EXPECT_EQ(s.count(CollisionPhase::Began, "ball", "wall"), 1);
}

TEST(Physics, SolidBodyIsStoppedByStaticWall) {
    Fixture_ s;
    auto player = s.circle("player", 100, 100, 20);
    auto wall = s.rect("wall", 200, 100, 20, 200);
    BodyDef pd;
    pd.fixtures = {fixture(Shape::circle(20), 1, 0, 0, false)};
    pd.fixedRotation = true;
    Body p = s.world->addBody(player, pd);
    s.world->addBody(wall, staticBox(20, 200));
    for (int i = 0; i < 60; ++i) {
        p.setLinearVelocity(600, 0);
        s.steps(1);
    }
    EXPECT_LT(player->x, 171);  // wall face at 190 minus the radius
    EXPECT_GT(player->x, 165);
}

// Unit conversions: 30 points per metre, forces in kg·points/s², angles in degrees.
TEST(Physics, UnitsAreCanvasPointsAndDegrees) {
    Fixture_ s;
    auto box = s.rect("box", 0, 0, 30, 30);  // 1 m × 1 m at density 1: 1 kg
    Body b = s.world->addBody(box, BodyDef{});
    EXPECT_NEAR(b.mass(), 1.0, 1e-5);
    b.applyForce(600, 0);  // 600 kg·pt/s² on 1 kg: 600 pt/s² for one 1/60 s step
    s.steps(1);
    EXPECT_NEAR(b.linearVelocity().x, 10, 1e-3);
    EXPECT_NEAR(box->x, 10.0 / 60, 1e-3);

    b.setLinearVelocity(0, 0);
    b.setAngularVelocity(90);
    s.steps(60);
    EXPECT_NEAR(b.angularVelocity(), 90, 1e-2);
    EXPECT_NEAR(box->rotation, 90, 0.5);  // written back in degrees
}

// A body of density 0 has mass 1 and does not pin what is welded to it.
TEST(Physics, DensityZeroBodyHasMassOneAndMovesWithItsWeld) {
    Fixture_ s;
    auto controller = s.circle("controller", 160, 420, 20);
    auto reach = s.circle("reach", 160, 420, 90);
    BodyDef cd;
    cd.fixtures = {fixture(Shape::circle(20), 1, 0, 0, false)};
    cd.fixedRotation = true;
    cd.linearDamping = 20;
    Body c = s.world->addBody(controller, cd);
    BodyDef rd;
    rd.fixtures = {fixture(Shape::circle(90), 0, 0, 0, true)};
    Body r = s.world->addBody(reach, rd);
    EXPECT_NEAR(r.mass(), 1.0, 1e-6);

    Joint weld = s.world->newWeldJoint(r, c, 160, 420);
    ASSERT_TRUE(weld.valid());
    for (int i = 0; i < 30; ++i) {
        c.setLinearVelocity(300, 0);
        s.steps(1);
    }
    EXPECT_GT(controller->x, 160 + 40);
    EXPECT_NEAR(reach->x, controller->x, 1.0);
    EXPECT_NEAR(reach->y, controller->y, 1.0);

    // The mass survives a change of type.
    r.setType(BodyType::Kinematic);
    r.setType(BodyType::Dynamic);
    EXPECT_NEAR(r.mass(), 1.0, 1e-6);
}

// Setting a display object's position, or tweening it, moves its body; a kinematic body moved that
// way meets a ball at rest (sleeping is off).
TEST(Physics, MovedDisplayObjectMovesItsBody) {
    Fixture_ s;
    auto ball = s.circle("ball", 160, 240, 15);
    auto opp = s.circle("opp", 40, 240, 28);
    s.world->addBody(ball, ballDef());
    BodyDef od;
    od.type = BodyType::Kinematic;
    od.fixtures = {fixture(Shape::circle(28), 1, 0, 0, false)};
    Body o = s.world->addBody(opp, od);
    s.steps(120);  // long enough for anything to fall asleep
    EXPECT_EQ(s.seen.size(), 0u);

    opp->x = 150;  // overlapping now
    s.steps(1);
    EXPECT_EQ(s.count(CollisionPhase::Began, "ball", "opp"), 1);
    EXPECT_DOUBLE_EQ(opp->x, 150);  // a kinematic body at rest stays where it was put

    // A tween moves it away again.
    TweenParams away;
    away.time = 100;
    away.x = 40.0;
    s.engine.tweens.to(opp, away);
    for (int i = 0; i < 10; ++i) {
        s.engine.clock.tick();
        s.engine.tweens.update();
        s.steps(1);
    }
    EXPECT_NEAR(opp->x, 40, 1e-6);
    EXPECT_EQ(s.count(CollisionPhase::Ended, "ball", "opp"), 1);

    // Body::setPosition teleports both.
    o.setPosition(300, 50);
    EXPECT_DOUBLE_EQ(opp->x, 300);
    s.steps(1);
    EXPECT_NEAR(opp->x, 300, 1e-3);
    EXPECT_NEAR(opp->y, 50, 1e-3);
}

// Shapes: offset and rotated boxes, polygons; display scale never changes a body's size.
TEST(Physics, ShapesCoverTheirDeclaredArea) {
    struct Case {
        const char* what;
        std::function<void(Fixture_&, const ObjectPtr&)> make;
        double probeX, probeY;
        bool touches;
    };
    auto upright = [](double w, double h, double angle, double objRotation) {
        return [=](Fixture_& s, const ObjectPtr& o) {
            o->rotation = objRotation;
            s.world->addBody(o, staticBox(w, h, angle));
        };
    };
    const std::vector<Case> cases = {
        // A 170 × 1000 band turned by 90 degrees covers y 155 to 325 (the probe's radius is 5).
        {"band turned by its object, inside", upright(170, 1000, 0, 90), 400, 320, true},
        {"band turned by its object, outside", upright(170, 1000, 0, 90), 400, 140, false},
        {"band turned in its shape, inside", upright(170, 1000, 90, 0), -300, 160, true},
        {"band turned in its shape, outside", upright(170, 1000, 90, 0), 160, 340, false},
        {"offset box", [](Fixture_& s, const ObjectPtr& o) {
             BodyDef d = staticBox(0, 0);
             d.fixtures[0].shape = Shape::box(20, 20, 100, 0);
             s.world->addBody(o, d);
         }, 260, 240, true},
        {"offset box leaves its origin free", [](Fixture_& s, const ObjectPtr& o) {
             BodyDef d = staticBox(0, 0);
             d.fixtures[0].shape = Shape::box(20, 20, 100, 0);
             s.world->addBody(o, d);
         }, 160, 240, false},
        {"polygon wall", [](Fixture_& s, const ObjectPtr& o) {
             BodyDef d = staticBox(0, 0);
             d.fixtures[0].shape = Shape::polygon({{-100, -200}, {5, -200}, {5, 200}, {-100, 200}});
             s.world->addBody(o, d);
         }, 168, 240, true},
        {"polygon wall, beyond its edge", [](Fixture_& s, const ObjectPtr& o) {
             BodyDef d = staticBox(0, 0);
             d.fixtures[0].shape = Shape::polygon({{-100, -200}, {5, -200}, {5, 200}, {-100, 200}});
             s.world->addBody(o, d);
         }, 172, 240, false},
        {"scaled object keeps its body size", [](Fixture_& s, const ObjectPtr& o) {
             o->xScale = o->yScale = 4;
             s.world->addBody(o, staticBox(20, 20));
         }, 190, 240, false},
        {"default box is the object's size", [](Fixture_& s, const ObjectPtr& o) {
             o->width = 100;
             o->height = 10;
             BodyDef d;
             d.type = BodyType::Static;
             s.world->addBody(o, d);
         }, 212, 240, true},
    };
    for (const auto& c : cases) {
        Fixture_ s;
        auto target = s.rect("target", 160, 240, 0, 0);
        c.make(s, target);
        auto probe = s.circle("probe", c.probeX, c.probeY, 5);
        BodyDef pd = ballDef();
        pd.fixtures[0].shape = Shape::circle(5);
        s.world->addBody(probe, pd);
        s.steps(1);
        EXPECT_EQ(s.count(CollisionPhase::Began, "probe", "target"), c.touches ? 1 : 0) << c.what;
    }
}

// Removing bodies and joints twice, or after they went with something else, does nothing.
TEST(Physics, RemovalIsHarmlessTwiceAndAfterItsBody) {
    Fixture_ s;
    auto a = s.circle("a", 100, 100, 10);
    auto b = s.circle("b", 130, 100, 10);
    Body ba = s.world->addBody(a, BodyDef{});
    Body bb = s.world->addBody(b, BodyDef{});
    Joint pivot = s.world->newPivotJoint(ba, bb, 115, 100);
    Joint touch = s.world->newTouchJoint(bb, 130, 100);
    EXPECT_EQ(s.world->bodyCount(), 2u);

    bb.remove();  // takes both joints with it
    bb.remove();
    EXPECT_FALSE(bb.valid());
    EXPECT_FALSE(pivot.valid());
    EXPECT_FALSE(touch.valid());
    pivot.remove();
    touch.remove();
    touch.setTarget(0, 0);
    bb.setLinearVelocity(10, 10);
    EXPECT_EQ(bb.mass(), 0.0);
    EXPECT_EQ(s.world->bodyCount(), 1u);
    s.steps(2);

    // A removed display object takes its body at the next step.
    a->removeSelf();
    EXPECT_FALSE(ba.valid());
    s.steps(1);
    EXPECT_EQ(s.world->bodyCount(), 0u);
    EXPECT_FALSE(s.world->bodyOf(a.get()).valid());
    ba.remove();

    // Handles outlive their world.
    auto c = s.circle("c", 0, 0, 5);
    Body bc = s.world->addBody(c, BodyDef{});
    Joint j = s.world->newTouchJoint(bc, 0, 0);
    s.world.reset();
    EXPECT_FALSE(bc.valid());
    EXPECT_FALSE(j.valid());
    bc.remove();
    j.remove();
    bc.setPosition(5, 5);
}

// Listeners may change the world: removing a body in the middle of a batch, creating one, moving one.
TEST(Physics, ListenerMayRemoveAndCreateBodies) {
    Fixture_ s;
    auto ball = s.circle("ball", 100, 100, 15);
    auto bonus = s.circle("bonus", 100, 100, 20);
    auto other = s.circle("other", 100, 100, 20);
    s.world->addBody(ball, ballDef());
    BodyDef sd = ballDef();
    Body bonusBody = s.world->addBody(bonus, sd);
    s.world->addBody(other, sd);
    std::vector<std::string> got;
    std::shared_ptr<Circle> spawned;
    Handle h = s.world->addCollisionListener([&](const CollisionEvent& e) {
        got.push_back(e.object1->name + "+" + e.object2->name);
        for (const ObjectPtr& o : {e.object1, e.object2})
            if (o == bonus && e.phase == CollisionPhase::Began) {
                s.world->bodyOf(bonus.get()).remove();
                bonus->removeSelf();
                if (!spawned) {
                    spawned = s.circle("spawned", 300, 300, 5);
                    s.world->addBody(spawned, ballDef()).setLinearVelocity(60, 0);
                }
            }
    });
    s.steps(1);
    EXPECT_EQ(got.size(), 3u);  // every began of the batch arrived despite the removal
    EXPECT_FALSE(bonusBody.valid());
    s.steps(2);  // the ended events of the removal come in a later batch, with live objects
    EXPECT_EQ(s.count(CollisionPhase::Ended, "ball", "bonus"), 1);
    EXPECT_EQ(s.count(CollisionPhase::Ended, "bonus", "other"), 1);
    ASSERT_TRUE(spawned);
    EXPECT_NEAR(spawned->x, 302, 1e-3);
    EXPECT_EQ(s.world->bodyCount(), 3u);
}

// A world going away with contacts touching and events queued calls nobody.
TEST(Physics, TeardownDeliversNothingIntoADyingScene) {
    int calls = 0;
    {
        Fixture_ s;
        auto a = s.circle("a", 100, 100, 15);
        auto b = s.circle("b", 100, 100, 15);
        s.world->addBody(a, ballDef());
        s.world->addBody(b, ballDef());
        Handle h = s.world->addCollisionListener([&](const CollisionEvent&) { ++calls; });
        s.steps(1);
        EXPECT_EQ(calls, 1);
        a->removeSelf();
        s.world->bodyOf(b.get()).remove();  // an ended event now waits for the next step
        s.world.reset();
        EXPECT_FALSE(h.active());
    }
    EXPECT_EQ(calls, 1);
}

TEST(Physics, CancelledListenerHearsNothing) {
    Fixture_ s;
    auto a = s.circle("a", 100, 100, 15);
    auto b = s.circle("b", 100, 100, 15);
    s.world->addBody(a, ballDef());
    s.world->addBody(b, ballDef());
    s.listener.cancel();
    s.steps(3);
    EXPECT_TRUE(s.seen.empty());
}

// The engine steps its worlds once per frame.
TEST(Physics, EngineStepsTheWorldEachFrame) {
    Engine engine{EngineOptions{}};
    auto g = newGroup(engine.stage.get());
    auto ball = newCircle(g.get(), 0, 0, 15);
    {
        PhysicsWorld world(engine);
        world.addBody(ball, ballDef()).setLinearVelocity(60, 0);
        for (int i = 0; i < 30; ++i) engine.frame();
        EXPECT_NEAR(ball->x, 30, 1e-3);
    }
    engine.frame();  // a world that is gone is no longer stepped
    EXPECT_NEAR(ball->x, 30, 1e-3);
}

// A listener that ends the scene (and so the world) in the middle of a batch stops the batch there.
TEST(Physics, ListenerMayDestroyTheWorld) {
    Fixture_ s;
    for (const char* n : {"a", "b", "c"}) s.world->addBody(s.circle(n, 100, 100, 15), ballDef());
    int calls = 0;
    Handle h = s.world->addCollisionListener([&](const CollisionEvent&) {
        ++calls;
        s.world.reset();
    });
    s.listener.cancel();
    s.frame++;
    s.world->step();  // three pairs begin; the first one's listener ends the world
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.world);
}

// The switches a scene flips on live bodies and joints.
TEST(Physics, BodyAndJointSettingsTakeEffect) {
    Fixture_ s;
    auto player = s.circle("player", 100, 100, 20);
    auto wall = s.rect("wall", 200, 100, 20, 200);
    auto sensor = s.circle("sensor", 100, 300, 10);
    BodyDef pd;
    pd.fixtures = {fixture(Shape::circle(20), 1, 0, 0, false)};
    Body p = s.world->addBody(player, pd);
    s.world->addBody(wall, staticBox(20, 200));
    Body sb = s.world->addBody(sensor, ballDef());

    p.setSensor(true);  // a sensor passes through the wall
    p.setLinearVelocity(600, 0);
    s.steps(20);
    EXPECT_GT(player->x, 250);

    sb.setActive(false);  // an inactive body meets nothing
    player->x = 100;
    player->y = 300;
    s.steps(2);
    EXPECT_EQ(s.count(CollisionPhase::Began, "player", "sensor"), 0);
    sb.setActive(true);
    s.steps(1);
    EXPECT_EQ(s.count(CollisionPhase::Began, "player", "sensor"), 1);

    p.setLinearVelocity(300, 0);
    p.setLinearDamping(10);
    s.steps(30);
    EXPECT_LT(std::fabs(p.linearVelocity().x), 3);

    // A touch joint too weak to pull barely moves its body; stronger, it follows.
    auto f = s.circle("finger", 0, 500, 20);
    BodyDef fd;
    fd.fixtures = {fixture(Shape::circle(20), 1, 0, 0, true)};
    fd.fixedRotation = true;
    Body fb = s.world->addBody(f, fd);
    Joint j = s.world->newTouchJoint(fb, 0, 500, TouchJointDef{0.01, 5, 0.7});
    j.setTarget(100, 500);
    s.steps(30);
    EXPECT_LT(f->x, 1);
    j.setMaxForce(1000000);
    j.setFrequency(100);
    j.setDampingRatio(0);
    s.steps(30);
    EXPECT_NEAR(f->x, 100, 1);
    j.remove();
    j.remove();
    EXPECT_FALSE(j.valid());
}
