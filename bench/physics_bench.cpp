// One physics step through the wrapper against the same world stepped by Box2D directly.
// The world: 4 static walls, 3 sensor zones, 20 bouncing sensor balls, 3 solid bodies held by a
// touch, a pivot and a weld joint (30 bodies, 3 joints). Goal: the wrapper's step at most 1.5× the raw.
// BM_WrapperOverRaw steps the two in one loop in alternating order and reports the ratio as a
// counter; BM_RawOverRaw is its control, raw against raw measured the same way.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "alternating.h"

namespace {

// Pixels per metre for the raw world: positions, sizes, speeds and the touch's force are divided
// by it there, while the wrapped world is handed the pixel values as they are.
constexpr float kScale = 30.0f;
constexpr int kBalls = 20;

// Centre and full size in pixels. Box2D's SetAsBox takes half extents in metres, so the raw world
// turns a 400 by 20 wall into about 6.67 by 0.33.
struct WallSpec {
    float x, y, w, h;
};
constexpr WallSpec kWalls[] = {{160, 0, 400, 20}, {160, 480, 400, 20}, {0, 240, 20, 520}, {320, 240, 20, 520}};
constexpr WallSpec kZones[] = {{80, 120, 60, 60}, {240, 240, 60, 60}, {160, 380, 80, 40}};

// The balls start on a diagonal from (40, 60) to (268, 383). Neighbours are about 20.8 pixels
// apart, more than their diameter of 16, so no two overlap at the start.
float ballX(int i) { return 40.0f + 12.0f * i; }
float ballY(int i) { return 60.0f + 17.0f * (i % 20); }
// The periods 7 and 9 share no factor, so no two of the 20 balls get the same velocity and the
// group does not move as one block.
float ballVX(int i) { return 150.0f + 20.0f * (i % 7); }
float ballVY(int i) { return -120.0f + 25.0f * (i % 9); }

// The world through the wrapper.
struct WrappedWorld {
    // Members are destroyed in reverse order: the listener, the joint and the bodies go before the
    // physics world, and that before the court and the engine it was built on. Keep this order
    // when adding members.
    eng::Engine engine{eng::EngineOptions{}};
    std::shared_ptr<eng::Group> court = eng::newGroup(engine.stage.get());
    std::unique_ptr<eng::PhysicsWorld> world = std::make_unique<eng::PhysicsWorld>(engine);
    std::vector<eng::Body> balls;
    eng::Joint touch;
    size_t events = 0;
    eng::Handle listener;

    WrappedWorld() {
        // Shared by walls and zones: only the sensor flag and the bounce differ. Any change here
        // needs the same change in RawWorld, or the ratio compares two different worlds.
        auto box = [](float w, float h, bool sensor, double bounce) {
            eng::BodyDef d;
            d.type = eng::BodyType::Static;
            eng::Fixture f;
            f.shape = eng::Shape::box(w, h);
            f.sensor = sensor;
            f.bounce = bounce;
            f.friction = 0;
            d.fixtures = {f};
            return d;
        };
        for (const auto& w : kWalls) world->addBody(eng::newRect(court.get(), w.x, w.y, w.w, w.h), box(w.w, w.h, false, 1));
        for (const auto& z : kZones) world->addBody(eng::newRect(court.get(), z.x, z.y, z.w, z.h), box(z.w, z.h, true, 0));
        for (int i = 0; i < kBalls; ++i) {
            eng::BodyDef d;
            eng::Fixture f;
            f.shape = eng::Shape::circle(8);
            f.bounce = 1;
            f.friction = 0;
            d.fixtures = {f};
            auto b = world->addBody(eng::newCircle(court.get(), ballX(i), ballY(i), 8), d);
            b.setLinearVelocity(ballVX(i), ballVY(i));
            balls.push_back(b);
        }
        // Bounce and friction are left at the wrapper's defaults, while RawWorld passes 0.2 and
        // 0.3 itself. The two worlds stay alike only as long as those agree.
        eng::BodyDef solid;
        solid.fixedRotation = true;
        solid.linearDamping = 10;
        eng::Fixture sf;
        sf.shape = eng::Shape::circle(20);
        solid.fixtures = {sf};
        auto finger = world->addBody(eng::newCircle(court.get(), 160, 420, 20), solid);
        auto mover = world->addBody(eng::newCircle(court.get(), 160, 440, 20), solid);
        auto zone = world->addBody(eng::newCircle(court.get(), 160, 440, 20), solid);
        touch = world->newTouchJoint(finger, 160, 420, eng::TouchJointDef{1000000, 100, 0});
        world->newPivotJoint(finger, mover, 160, 440);
        world->newWeldJoint(zone, mover, 160, 440);
        // The callback captures this, so the object must stay where it was built. It only counts,
        // to keep the listener's own cost out of the measured step.
        listener = world->addCollisionListener([this](const eng::CollisionEvent&) { ++events; });
    }
    // The finger sweeps from x = 160 to 220 and back in 120 frames: frame 30 gives 190, frame 60
    // gives 220, frame 90 gives 190. RawWorld::step uses the same formula.
    void step(int frame) {
        touch.setTarget(160 + (frame % 120 < 60 ? frame % 60 : 60 - frame % 60), 420);
        world->step();
    }
};

// The same world in Box2D directly, with a contact listener that queues like the wrapper's.
struct RawWorld : b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    b2MouseJoint* touch = nullptr;
    std::vector<std::pair<b2Body*, b2Body*>> events;

    // Called by Box2D in the middle of a step, when the world is locked and bodies may not be
    // created or destroyed, so the pair is only noted.
    void BeginContact(b2Contact* c) override { events.emplace_back(c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()); }
    void EndContact(b2Contact* c) override { events.emplace_back(c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()); }

    // Takes x and y in pixels, but the shape must already be in metres. CreateFixture clones the
    // shape, so callers may pass a local one and reuse it; the returned body belongs to the world.
    b2Body* make(b2BodyType type, float x, float y, const b2Shape& shape, bool sensor, float bounce, float friction) {
        b2BodyDef bd;
        bd.type = type;
        bd.position.Set(x / kScale, y / kScale);
        bd.allowSleep = false;
        b2Body* b = world.CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = sensor;
        fd.restitution = bounce;
        fd.friction = friction;
        fd.density = 1;
        b->CreateFixture(&fd);
        return b;
    }
    RawWorld() {
        // Sleeping bodies would drop out of the solver and make later steps cheaper than earlier
        // ones.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
        for (const auto& w : kWalls) {
            b2PolygonShape p;
            p.SetAsBox(w.w / 2 / kScale, w.h / 2 / kScale);
            make(b2_staticBody, w.x, w.y, p, false, 1, 0);
        }
        for (const auto& z : kZones) {
            b2PolygonShape p;
            p.SetAsBox(z.w / 2 / kScale, z.h / 2 / kScale);
            make(b2_staticBody, z.x, z.y, p, true, 0, 0);
        }
        b2CircleShape ball;
        ball.m_radius = 8 / kScale;
        for (int i = 0; i < kBalls; ++i) {
            // Balls are solid, not sensors, since a sensor reports contacts without bouncing.
            // Box2D by default mixes to the larger bounce and to the geometric mean of the
            // frictions, so bounce 1 and friction 0 hold against whatever a ball hits.
            b2Body* b = make(b2_dynamicBody, ballX(i), ballY(i), ball, false, 1, 0);
            b->SetLinearVelocity(b2Vec2(ballVX(i) / kScale, ballVY(i) / kScale));
        }
        b2CircleShape solid;
        solid.m_radius = 20 / kScale;
        auto solidBody = [&](float x, float y) {
            b2Body* b = make(b2_dynamicBody, x, y, solid, false, 0.2f, 0.3f);
            b->SetFixedRotation(true);
            b->SetLinearDamping(10);
            return b;
        };
        // Mover and zone share one centre and the finger overlaps both. Box2D joints by default
        // stop the two bodies they connect from colliding, but finger and zone have no joint of
        // their own, so that pair stays in contact.
        b2Body* finger = solidBody(160, 420);
        b2Body* mover = solidBody(160, 440);
        b2Body* zone = solidBody(160, 440);
        b2BodyDef gd;
        // A mouse joint needs a second body to refer to. This empty one makes 31 bodies, which is
        // why BM_RawStep subtracts one from its count.
        b2Body* ground = world.CreateBody(&gd);
        b2MouseJointDef md;
        md.bodyA = ground;
        md.bodyB = finger;
        // The first target also fixes the point of the body that is pulled: here the finger's
        // centre.
        md.target.Set(160 / kScale, 420 / kScale);
        md.maxForce = 1000000 / kScale;
        // Turns 100 Hz and damping ratio 0 into stiffness and damping by way of the finger's mass,
        // so the finger must already have its fixture.
        b2LinearStiffness(md.stiffness, md.damping, 100, 0, ground, finger);
        touch = static_cast<b2MouseJoint*>(world.CreateJoint(&md));
        b2RevoluteJointDef rd;
        // Initialize works out the local anchors from where the bodies stand now, so both must be
        // in place before it; the weld below does the same.
        rd.Initialize(finger, mover, b2Vec2(160 / kScale, 440 / kScale));
        world.CreateJoint(&rd);
        b2WeldJointDef wd;
        wd.Initialize(zone, mover, b2Vec2(160 / kScale, 440 / kScale));
        world.CreateJoint(&wd);
    }
    void step(int frame) {
        const float x = 160 + (frame % 120 < 60 ? frame % 60 : 60 - frame % 60);
        touch->SetTarget(b2Vec2(x / kScale, 420 / kScale));
        world.Step(1.0f / 60.0f, 8, 3);
        // Keeps the compiler from treating the queue as unused. clear() then leaves the vector's
        // capacity, so after the first steps queuing rarely allocates.
        benchmark::DoNotOptimize(events.data());
        events.clear();
    }
};

void BM_WrapperStep(benchmark::State& state) {
    // Built before the loop, so setup is not timed. The world runs on from one iteration to the
    // next instead of starting over.
    WrappedWorld w;
    int frame = 0;
    for (auto _ : state) w.step(frame++);
    state.counters["bodies"] = double(w.world->bodyCount());
}
BENCHMARK(BM_WrapperStep);

void BM_RawStep(benchmark::State& state) {
    RawWorld w;
    int frame = 0;
    for (auto _ : state) w.step(frame++);
    state.counters["bodies"] = double(w.world.GetBodyCount() - 1);  // without the ground
}
BENCHMARK(BM_RawStep);

// The wrapper against raw Box2D. Read the ratio beside BM_RawOverRaw's: that is what the same
// measurement gives with no wrapper at all.
void BM_WrapperOverRaw(benchmark::State& state) {
    WrappedWorld wrapped;
    RawWorld raw;
    state.counters["ratio"] = bench::alternating(
        state, [&](int f) { wrapped.step(f); }, [&](int f) { raw.step(f); });
    // Printed beside the ratio for the reader to compare; going over it does not fail the run.
    state.counters["goal_max"] = 1.5;
}
BENCHMARK(BM_WrapperOverRaw);

// The control: two identical raw worlds measured the same way; its ratio should be about 1.
void BM_RawOverRaw(benchmark::State& state) {
    RawWorld first, second;
    state.counters["ratio"] = bench::alternating(
        state, [&](int f) { first.step(f); }, [&](int f) { second.step(f); });
}
BENCHMARK(BM_RawOverRaw);

}  // namespace

BENCHMARK_MAIN();
