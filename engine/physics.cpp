// The physics wrapper: Box2D bodies that belong to display objects.
// Box2D works in metres (30 points each) and radians; the game sees points, points per second
// and degrees in the coordinates of the group that holds the bodies.
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/engine.h"

namespace eng {

namespace {
constexpr double kPointsPerMetre = 30.0;
constexpr double kDt = 1.0 / 60.0;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr double kDegPerRad = 180.0 / M_PI;

float toM(double points) { return static_cast<float>(points / kPointsPerMetre); }
double toPt(float metres) { return static_cast<double>(metres) * kPointsPerMetre; }
b2Vec2 toM(double x, double y) { return b2Vec2(toM(x), toM(y)); }

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

struct BodyRec {
    PhysicsWorld::Impl* world = nullptr;  // null once the world is gone
    b2Body* body = nullptr;               // null until created (deferred in a step) and after removal
    ObjectPtr obj;
    BodyDef def;
    double lastX = 0, lastY = 0, lastRot = 0;  // what the wrapper last wrote to / read from obj
    b2Vec2 lastPos{0, 0};                       // the body's transform at that moment
    float lastAngle = 0;
    bool removed = false;
};

struct JointRec {
    PhysicsWorld::Impl* world = nullptr;
    b2Joint* joint = nullptr;  // null once removed, or destroyed along with one of its bodies
    bool touch = false;
    bool pending = true;  // asked for, not made yet (requests inside a step wait for its end)
    bool removed = false;
};

struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
    struct ListenerRec : Cancellable {
        std::function<void(const CollisionEvent&)> fn;
    };

    b2World world{b2Vec2(0, 0)};
    b2Body* ground = nullptr;  // anchor of touch joints
    std::vector<std::shared_ptr<BodyRec>> bodies;
    std::unordered_map<const DisplayObject*, std::weak_ptr<BodyRec>> byObject;
    std::vector<std::shared_ptr<JointRec>> joints;
    std::vector<std::shared_ptr<ListenerRec>> listeners;
    std::vector<CollisionEvent> events;
    std::vector<std::function<void()>> deferred;  // changes asked for while Box2D is locked
    bool detached = false;
    // Cleared when the world goes; a listener may end the scene (and the world) while it runs.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    Impl() {
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        b2BodyDef gd;
        ground = world.CreateBody(&gd);
    }

    ~Impl() override {
        detach();
        world.SetDestructionListener(nullptr);
        for (auto& j : joints) {
            j->joint = nullptr;
            j->world = nullptr;
        }
        for (auto& b : bodies) {
            b->body = nullptr;
            b->world = nullptr;
        }
    }

    // Listeners go before anything else of a dying world, so no event reaches a scene being torn down.
    void detach() {
        detached = true;
        *alive = false;
        for (auto& l : listeners) l->cancelled = true;
        listeners.clear();
        events.clear();
        world.SetContactListener(nullptr);
    }

    bool locked() const { return world.IsLocked(); }

    // Runs fn now, or right after the step when Box2D forbids changes at this moment.
    void apply(std::function<void()> fn) {
        if (locked())
            deferred.push_back(std::move(fn));
        else
            fn();
    }

    // b2ContactListener: queued, delivered after the step.
    void BeginContact(b2Contact* c) override { queue(c, CollisionPhase::Began); }
    void EndContact(b2Contact* c) override { queue(c, CollisionPhase::Ended); }

    void queue(b2Contact* c, CollisionPhase phase) {
        if (detached) return;
        auto* a = reinterpret_cast<BodyRec*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto* b = reinterpret_cast<BodyRec*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        if (!a || !b) return;
        events.push_back(CollisionEvent{phase, a->obj, b->obj});
    }

    // b2DestructionListener: joints that Box2D destroys together with a body.
    void SayGoodbye(b2Joint* j) override {
        if (auto* rec = reinterpret_cast<JointRec*>(j->GetUserData().pointer)) rec->joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}

    void create(BodyRec& rec);
    void destroy(BodyRec& rec);
    void destroyJoint(JointRec& rec);
    void forget(const BodyRec* rec);
    void presync();
    void postsync();
    void deliver();
};

namespace {

// A dynamic body without mass (all fixtures of density 0) gets 1 kg, so that a welded partner is
// not pinned in place; no rotational inertia, like a point mass.
void ensureMass(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    b2MassData md;
    md.mass = 1.0f;
    md.center = b2Vec2(0, 0);
    md.I = 0.0f;
    body->SetMassData(&md);
}

b2PolygonShape boxShape(double w, double h, double cx = 0, double cy = 0, double angleDeg = 0) {
    b2PolygonShape p;
    p.SetAsBox(std::max(toM(w / 2), 0.005f), std::max(toM(h / 2), 0.005f), toM(cx, cy),
               static_cast<float>(angleDeg / kDegPerRad));
    return p;
}

void addFixture(b2Body* body, const Fixture& f, const DisplayObject& obj) {
    b2FixtureDef fd;
    fd.density = static_cast<float>(f.density);
    fd.friction = static_cast<float>(f.friction);
    fd.restitution = static_cast<float>(f.bounce);
    fd.isSensor = f.sensor;
    fd.filter.categoryBits = f.categoryBits;
    fd.filter.maskBits = f.maskBits;

    b2CircleShape circle;
    b2PolygonShape poly;
    switch (f.shape.type) {
        case Shape::Type::Circle:
            circle.m_radius = std::max(toM(f.shape.radius), 0.005f);
            circle.m_p = toM(f.shape.cx, f.shape.cy);
            fd.shape = &circle;
            break;
        case Shape::Type::Box:
            poly = boxShape(f.shape.width, f.shape.height, f.shape.cx, f.shape.cy, f.shape.angle);
            fd.shape = &poly;
            break;
        case Shape::Type::Polygon: {
            const auto& pts = f.shape.points;
            if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
                std::fprintf(stderr, "physics: polygon of %zu points on \"%s\" (3 to %d allowed); using its bounds\n",
                             pts.size(), obj.name.c_str(), b2_maxPolygonVertices);
                double minX = 0, minY = 0, maxX = 0, maxY = 0;
                for (size_t i = 0; i < pts.size(); ++i) {
                    if (i == 0 || pts[i].x < minX) minX = pts[i].x;
                    if (i == 0 || pts[i].y < minY) minY = pts[i].y;
                    if (i == 0 || pts[i].x > maxX) maxX = pts[i].x;
                    if (i == 0 || pts[i].y > maxY) maxY = pts[i].y;
                }
                if (pts.empty()) { maxX = obj.width / 2; minX = -maxX; maxY = obj.height / 2; minY = -maxY; }
                poly = boxShape(maxX - minX, maxY - minY, (minX + maxX) / 2, (minY + maxY) / 2);
            } else {
                std::vector<b2Vec2> v;
                v.reserve(pts.size());
                for (const auto& p : pts) v.push_back(toM(p.x, p.y));
                poly.Set(v.data(), static_cast<int32>(v.size()));
            }
            fd.shape = &poly;
            break;
        }
    }
    body->CreateFixture(&fd);
}

// The shape of a body made without fixtures: the object's own size (a circle's radius), never scaled.
Fixture defaultFixture(const DisplayObject& obj) {
    Fixture f;
    if (obj.kind() == Kind::Circle) {
        f.shape = Shape::circle(static_cast<const Circle&>(obj).radius);
        return f;
    }
    double w = obj.width, h = obj.height;
    if (w <= 0 || h <= 0) {
        double l, t;
        obj.localBounds(l, t, w, h);
    }
    f.shape = Shape::box(std::max(w, 1.0), std::max(h, 1.0));
    return f;
}

}  // namespace

void PhysicsWorld::Impl::create(BodyRec& rec) {
    if (rec.removed || rec.body || !rec.obj) return;
    const DisplayObject& obj = *rec.obj;
    b2BodyDef bd;
    bd.type = toB2(rec.def.type);
    bd.position = toM(obj.x, obj.y);
    bd.angle = static_cast<float>(obj.rotation / kDegPerRad);
    bd.bullet = rec.def.bullet;
    bd.fixedRotation = rec.def.fixedRotation;
    bd.linearDamping = static_cast<float>(rec.def.linearDamping);
    bd.angularDamping = static_cast<float>(rec.def.angularDamping);
    bd.allowSleep = false;
    bd.awake = true;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    rec.body = world.CreateBody(&bd);
    if (rec.def.fixtures.empty())
        addFixture(rec.body, defaultFixture(obj), obj);
    else
        for (const auto& f : rec.def.fixtures) addFixture(rec.body, f, obj);
    ensureMass(rec.body);
    rec.lastX = obj.x;
    rec.lastY = obj.y;
    rec.lastRot = obj.rotation;
    rec.lastPos = rec.body->GetPosition();
    rec.lastAngle = rec.body->GetAngle();
}

void PhysicsWorld::Impl::destroy(BodyRec& rec) {
    if (rec.body) {
        b2Body* b = rec.body;
        rec.body = nullptr;
        world.DestroyBody(b);  // its joints say goodbye; its touching contacts end (queued)
    }
}

void PhysicsWorld::Impl::destroyJoint(JointRec& rec) {
    if (rec.joint) {
        b2Joint* j = rec.joint;
        rec.joint = nullptr;
        world.DestroyJoint(j);
    }
}

void PhysicsWorld::Impl::forget(const BodyRec* rec) {
    if (rec->obj) {
        auto it = byObject.find(rec->obj.get());
        if (it != byObject.end() && it->second.lock().get() == rec) byObject.erase(it);
    }
    bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [&](const auto& p) { return p.get() == rec; }),
                 bodies.end());
}

void PhysicsWorld::Impl::presync() {
    // Bodies of removed display objects go; moved, rotated or tweened objects take their body along.
    std::vector<BodyRec*> gone;
    for (auto& rp : bodies) {
        BodyRec& r = *rp;
        if (!r.obj || r.obj->removed()) {
            r.removed = true;
            destroy(r);
            gone.push_back(&r);
            continue;
        }
        if (!r.body) continue;
        const DisplayObject& o = *r.obj;
        if (o.x != r.lastX || o.y != r.lastY || o.rotation != r.lastRot) {
            r.body->SetTransform(toM(o.x, o.y), static_cast<float>(o.rotation / kDegPerRad));
            r.lastX = o.x;
            r.lastY = o.y;
            r.lastRot = o.rotation;
            r.lastPos = r.body->GetPosition();
            r.lastAngle = r.body->GetAngle();
        }
    }
    // Keep the records alive until they are out of the list.
    std::vector<std::shared_ptr<BodyRec>> keep;
    for (BodyRec* r : gone) {
        for (auto& p : bodies)
            if (p.get() == r) keep.push_back(p);
        forget(r);
    }
}

void PhysicsWorld::Impl::postsync() {
    for (auto& rp : bodies) {
        BodyRec& r = *rp;
        if (!r.body || r.body->GetType() == b2_staticBody || !r.obj) continue;
        const b2Vec2 p = r.body->GetPosition();
        const float angle = r.body->GetAngle();
        // A body that did not move leaves its object's exact values alone (no float rounding).
        if (p == r.lastPos && angle == r.lastAngle) continue;
        DisplayObject& o = *r.obj;
        o.x = toPt(p.x);
        o.y = toPt(p.y);
        o.rotation = static_cast<double>(angle) * kDegPerRad;
        r.lastX = o.x;
        r.lastY = o.y;
        r.lastRot = o.rotation;
        r.lastPos = p;
        r.lastAngle = angle;
    }
}

void PhysicsWorld::Impl::deliver() {
    // Events raised while delivering (a body removed by a listener ends its contacts) wait for the
    // next step, so a listener never runs inside another one.
    std::vector<CollisionEvent> batch;
    batch.swap(events);
    if (batch.empty()) return;
    auto ls = listeners;
    const std::shared_ptr<bool> token = alive;
    for (const auto& e : batch)
        for (auto& l : ls) {
            if (!*token) return;  // the world went inside a listener: touch nothing of it
            if (!l->cancelled) l->fn(e);
        }
    if (!*token) return;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [](const auto& l) { return l->cancelled; }),
                    listeners.end());
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    engine_.addWorld(this);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.removeWorld(this);
    impl_->detach();
    impl_.reset();
}

Body PhysicsWorld::addBody(const ObjectPtr& obj, const BodyDef& def) {
    if (!obj) return Body();
    if (auto old = impl_->byObject[obj.get()].lock()) Body(old).remove();
    auto rec = std::make_shared<BodyRec>();
    rec->world = impl_.get();
    rec->obj = obj;
    rec->def = def;
    rec->lastX = obj->x;
    rec->lastY = obj->y;
    rec->lastRot = obj->rotation;
    impl_->bodies.push_back(rec);
    impl_->byObject[obj.get()] = rec;
    std::weak_ptr<BodyRec> w = rec;
    impl_->apply([this, w] {
        if (auto r = w.lock()) impl_->create(*r);
    });
    return Body(rec);
}

Body PhysicsWorld::bodyOf(const DisplayObject* obj) const {
    auto it = impl_->byObject.find(obj);
    if (it == impl_->byObject.end()) return Body();
    return Body(it->second);
}

namespace {
b2Body* bodyPtr(const std::shared_ptr<BodyRec>& r) { return r && !r->removed ? r->body : nullptr; }

// A new joint's record, listed with its world; the Box2D joint comes when the world applies it.
std::shared_ptr<JointRec> trackJoint(PhysicsWorld::Impl& w) {
    auto rec = std::make_shared<JointRec>();
    rec->world = &w;
    w.joints.push_back(rec);
    return rec;
}

// Pivot and weld joints differ only in their Box2D definition: both pin two bodies at one anchor.
// Returns no record when the bodies are not two live bodies of this world.
template <class Def>
std::shared_ptr<JointRec> anchoredJoint(PhysicsWorld::Impl& w, const std::shared_ptr<BodyRec>& ra,
                                        const std::shared_ptr<BodyRec>& rb, double anchorX, double anchorY) {
    if (!ra || !rb || ra == rb || ra->world != &w || rb->world != &w) return nullptr;
    auto rec = trackJoint(w);
    std::weak_ptr<JointRec> wj = rec;
    std::weak_ptr<BodyRec> wa = ra, wb = rb;
    w.apply([&w, wj, wa, wb, anchorX, anchorY] {
        auto j = wj.lock();
        b2Body* ba = bodyPtr(wa.lock());
        b2Body* bb = bodyPtr(wb.lock());
        if (!j) return;
        j->pending = false;
        if (j->removed || !ba || !bb) return;
        Def d;
        d.Initialize(ba, bb, toM(anchorX, anchorY));
        d.userData.pointer = reinterpret_cast<uintptr_t>(j.get());
        j->joint = w.world.CreateJoint(&d);
    });
    return rec;
}
}  // namespace

Joint PhysicsWorld::newTouchJoint(const Body& b, double x, double y, TouchJointDef def) {
    auto target = b.rec_.lock();
    if (!target || target->world != impl_.get() || target->removed) return Joint();
    auto rec = trackJoint(*impl_);
    rec->touch = true;
    std::weak_ptr<JointRec> wj = rec;
    std::weak_ptr<BodyRec> wb = target;
    impl_->apply([this, wj, wb, x, y, def] {
        auto j = wj.lock();
        b2Body* body = bodyPtr(wb.lock());
        if (!j) return;
        j->pending = false;
        if (j->removed || !body) return;
        b2MouseJointDef md;
        md.bodyA = impl_->ground;
        md.bodyB = body;
        md.target = toM(x, y);
        md.maxForce = static_cast<float>(def.maxForce / kPointsPerMetre);
        b2LinearStiffness(md.stiffness, md.damping, static_cast<float>(def.frequency),
                          static_cast<float>(def.dampingRatio), md.bodyA, md.bodyB);
        md.userData.pointer = reinterpret_cast<uintptr_t>(j.get());
        j->joint = impl_->world.CreateJoint(&md);
    });
    return Joint(rec);
}

Joint PhysicsWorld::newPivotJoint(const Body& a, const Body& b, double anchorX, double anchorY) {
    return Joint(anchoredJoint<b2RevoluteJointDef>(*impl_, a.rec_.lock(), b.rec_.lock(), anchorX, anchorY));
}

Joint PhysicsWorld::newWeldJoint(const Body& a, const Body& b, double anchorX, double anchorY) {
    return Joint(anchoredJoint<b2WeldJointDef>(*impl_, a.rec_.lock(), b.rec_.lock(), anchorX, anchorY));
}

Handle PhysicsWorld::addCollisionListener(std::function<void(const CollisionEvent&)> fn) {
    auto rec = std::make_shared<Impl::ListenerRec>();
    rec->fn = std::move(fn);
    impl_->listeners.push_back(rec);
    return Handle(std::weak_ptr<Cancellable>(rec));
}

void PhysicsWorld::step() {
    Impl& w = *impl_;
    w.presync();
    if (!paused_) w.world.Step(static_cast<float>(kDt), kVelocityIterations, kPositionIterations);
    auto deferred = std::move(w.deferred);
    w.deferred.clear();
    for (auto& fn : deferred) fn();
    // Joints that went with one of their bodies are dead handles now.
    w.joints.erase(std::remove_if(w.joints.begin(), w.joints.end(),
                                  [](const auto& j) { return j->removed || (!j->pending && !j->joint); }),
                   w.joints.end());
    w.postsync();
    w.deliver();
}

size_t PhysicsWorld::bodyCount() const {
    size_t n = 0;
    for (const auto& b : impl_->bodies)
        if (!b->removed) ++n;
    return n;
}

// --- Body ---

namespace {
// The live Box2D body behind a handle, or null.
b2Body* live(const std::weak_ptr<BodyRec>& w) {
    auto r = w.lock();
    return r && r->world && !r->removed ? r->body : nullptr;
}

// Runs fn on the body now, or after the step when Box2D is locked (or the body is still to be made).
void change(const std::weak_ptr<BodyRec>& w, std::function<void(BodyRec&, b2Body&)> fn) {
    auto r = w.lock();
    if (!r || !r->world || r->removed) return;
    r->world->apply([w, fn = std::move(fn)] {
        auto r = w.lock();
        if (r && r->world && !r->removed && r->body) fn(*r, *r->body);
    });
}
}  // namespace

bool Body::valid() const {
    auto r = rec_.lock();
    return r && r->world && !r->removed && r->obj && !r->obj->removed();
}

ObjectPtr Body::object() const {
    auto r = rec_.lock();
    return r ? r->obj : nullptr;
}

void Body::setLinearVelocity(double vx, double vy) {
    change(rec_, [vx, vy](BodyRec&, b2Body& b) { b.SetLinearVelocity(toM(vx, vy)); });
}

Point Body::linearVelocity() const {
    b2Body* b = live(rec_);
    if (!b) return {};
    const b2Vec2 v = b->GetLinearVelocity();
    return {toPt(v.x), toPt(v.y)};
}

void Body::setAngularVelocity(double degPerSec) {
    change(rec_, [degPerSec](BodyRec&, b2Body& b) { b.SetAngularVelocity(static_cast<float>(degPerSec / kDegPerRad)); });
}

double Body::angularVelocity() const {
    b2Body* b = live(rec_);
    return b ? static_cast<double>(b->GetAngularVelocity()) * kDegPerRad : 0.0;
}

void Body::applyForce(double fx, double fy) {
    change(rec_, [fx, fy](BodyRec&, b2Body& b) { b.ApplyForceToCenter(toM(fx, fy), true); });
}

void Body::applyEngineForce(double fx, double fy) {
    change(rec_, [fx, fy](BodyRec&, b2Body& b) {
        b.ApplyForceToCenter(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), true);
    });
}

void Body::setSensor(bool on) {
    change(rec_, [on](BodyRec&, b2Body& b) {
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
    });
}

void Body::setBullet(bool on) {
    change(rec_, [on](BodyRec&, b2Body& b) { b.SetBullet(on); });
}

void Body::setActive(bool on) {
    change(rec_, [on](BodyRec&, b2Body& b) { b.SetEnabled(on); });
}

void Body::setLinearDamping(double d) {
    change(rec_, [d](BodyRec&, b2Body& b) { b.SetLinearDamping(static_cast<float>(d)); });
}

void Body::setPosition(double x, double y) {
    auto r = rec_.lock();
    if (!r || !r->world || r->removed) return;
    if (r->obj) {
        r->obj->x = x;
        r->obj->y = y;
    }
    change(rec_, [x, y](BodyRec& rec, b2Body& b) {
        b.SetTransform(toM(x, y), b.GetAngle());
        rec.lastX = x;
        rec.lastY = y;
        rec.lastPos = b.GetPosition();
    });
}

void Body::setType(BodyType t) {
    change(rec_, [t](BodyRec& rec, b2Body& b) {
        rec.def.type = t;
        b.SetType(toB2(t));
        b.SetAwake(true);
        ensureMass(&b);
    });
}

void Body::remove() {
    auto r = rec_.lock();
    if (!r || !r->world || r->removed) return;
    r->removed = true;
    PhysicsWorld::Impl* w = r->world;
    w->apply([w, r] { w->destroy(*r); });
    w->forget(r.get());
}

double Body::mass() const {
    b2Body* b = live(rec_);
    return b ? static_cast<double>(b->GetMass()) : 0.0;
}

// --- Joint ---

namespace {
b2Joint* liveJoint(const std::weak_ptr<JointRec>& w) {
    auto r = w.lock();
    return r && r->world && !r->removed ? r->joint : nullptr;
}

void changeJoint(const std::weak_ptr<JointRec>& w, std::function<void(b2Joint&)> fn) {
    auto r = w.lock();
    if (!r || !r->world || r->removed) return;
    r->world->apply([w, fn = std::move(fn)] {
        if (b2Joint* j = liveJoint(w)) fn(*j);
    });
}

b2MouseJoint* asMouse(b2Joint& j) {
    return j.GetType() == e_mouseJoint ? static_cast<b2MouseJoint*>(&j) : nullptr;
}

// Frequency and damping ratio are kept on the joint as stiffness and damping; recover them to
// change one while keeping the other.
void retune(b2MouseJoint& m, std::optional<double> hz, std::optional<double> ratio) {
    const float mass = m.GetBodyB()->GetMass();
    const float omegaNow = mass > 0 ? std::sqrt(std::max(m.GetStiffness(), 0.0f) / mass) : 0.0f;
    const double curHz = omegaNow / (2 * M_PI);
    const double curRatio = (mass > 0 && omegaNow > 0) ? m.GetDamping() / (2 * mass * omegaNow) : 0.0;
    float stiffness, damping;
    b2LinearStiffness(stiffness, damping, static_cast<float>(hz.value_or(curHz)),
                      static_cast<float>(ratio.value_or(curRatio)), m.GetBodyA(), m.GetBodyB());
    m.SetStiffness(stiffness);
    m.SetDamping(damping);
}
}  // namespace

bool Joint::valid() const {
    auto r = rec_.lock();
    // A joint still waiting to be made (asked for inside a step) counts as valid.
    return r && r->world && !r->removed && (r->joint != nullptr || r->pending);
}

void Joint::setTarget(double x, double y) {
    changeJoint(rec_, [x, y](b2Joint& j) {
        if (auto* m = asMouse(j)) m->SetTarget(toM(x, y));
    });
}

void Joint::setMaxForce(double f) {
    changeJoint(rec_, [f](b2Joint& j) {
        if (auto* m = asMouse(j)) m->SetMaxForce(static_cast<float>(f / kPointsPerMetre));
    });
}

void Joint::setFrequency(double hz) {
    changeJoint(rec_, [hz](b2Joint& j) {
        if (auto* m = asMouse(j)) retune(*m, hz, std::nullopt);
    });
}

void Joint::setDampingRatio(double ratio) {
    changeJoint(rec_, [ratio](b2Joint& j) {
        if (auto* m = asMouse(j)) retune(*m, std::nullopt, ratio);
    });
}

void Joint::remove() {
    auto r = rec_.lock();
    if (!r || !r->world || r->removed) return;
    r->removed = true;
    PhysicsWorld::Impl* w = r->world;
    w->apply([w, r] { w->destroyJoint(*r); });
    auto& js = w->joints;
    js.erase(std::remove(js.begin(), js.end(), r), js.end());
}

}  // namespace eng
