#pragma once
// 2D physics for display objects. One world per court scene, zero gravity, stepped once per frame
// (dt 1/60 s). 30 points per metre; positions and velocities are points and points per second in the
// coordinates of the group that holds the bodies. Sleeping is off.
// Moving a display object (directly or by tween) moves its body; after each step non-static bodies
// move their display objects. Display scale never changes a body's size.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"

namespace eng {

class Engine;

enum class BodyType { Static, Dynamic, Kinematic };

struct Shape {
    enum class Type { Circle, Box, Polygon };
    Type type = Type::Box;
    double radius = 0;                     // circle
    double width = 0, height = 0;          // box
    double cx = 0, cy = 0, angle = 0;      // box centre offset and rotation (degrees); circle offset
    std::vector<Point> points;             // polygon, convex, in body coordinates
    static Shape circle(double r, double cx = 0, double cy = 0) { Shape s; s.type = Type::Circle; s.radius = r; s.cx = cx; s.cy = cy; return s; }
    static Shape box(double w, double h, double cx = 0, double cy = 0, double angle = 0) {
        Shape s; s.type = Type::Box; s.width = w; s.height = h; s.cx = cx; s.cy = cy; s.angle = angle; return s;
    }
    static Shape polygon(std::vector<Point> pts) { Shape s; s.type = Type::Polygon; s.points = std::move(pts); return s; }
};

struct Fixture {
    Shape shape{};  // braced: designated initializers may leave it out without a warning
    double density = 1, friction = 0.3, bounce = 0.2;
    bool sensor = false;
    uint16_t categoryBits = 0x0001, maskBits = 0xFFFF;
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    std::vector<Fixture> fixtures;  // empty: one box of the object's width and height
    bool bullet = false;
    bool fixedRotation = false;
    double linearDamping = 0, angularDamping = 0;
    // A body of one centred circle; material gives the fixture's other fields.
    static BodyDef circle(BodyType type, double radius, Fixture material = {}) {
        material.shape = Shape::circle(radius);
        BodyDef d;
        d.type = type;
        d.fixtures.push_back(std::move(material));
        return d;
    }
};

class PhysicsWorld;
struct BodyRec;
struct JointRec;

// A body handle. Every call on a removed body, or one whose world is gone, does nothing.
class Body {
public:
    Body() = default;
    bool valid() const;
    ObjectPtr object() const;
    void setLinearVelocity(double vx, double vy);
    Point linearVelocity() const;
    void setAngularVelocity(double degPerSec);
    double angularVelocity() const;
    void applyForce(double fx, double fy);  // at the centre of mass, in kg·pt/s²
    // At the centre of mass, in the physics engine's own unit (newtons: kg·m/s²), unscaled, for
    // rules written against that unit.
    void applyEngineForce(double fx, double fy);
    void setSensor(bool on);
    void setBullet(bool on);
    void setActive(bool on);
    void setLinearDamping(double d);
    void setPosition(double x, double y);   // teleport (queued if inside a step)
    void setType(BodyType t);
    void remove();                          // harmless twice
    double mass() const;

private:
    friend class PhysicsWorld;
    explicit Body(std::weak_ptr<BodyRec> r) : rec_(std::move(r)) {}
    std::weak_ptr<BodyRec> rec_;
};

class Joint {
public:
    Joint() = default;
    bool valid() const;
    void setTarget(double x, double y);  // touch joint only
    void setMaxForce(double f);
    void setFrequency(double hz);
    void setDampingRatio(double r);
    void remove();  // harmless twice, or when a body it joins is gone

private:
    friend class PhysicsWorld;
    explicit Joint(std::weak_ptr<JointRec> r) : rec_(std::move(r)) {}
    std::weak_ptr<JointRec> rec_;
};

enum class CollisionPhase { Began, Ended };

struct CollisionEvent {
    CollisionPhase phase;
    ObjectPtr object1, object2;
};

struct TouchJointDef {
    double maxForce = 1000, frequency = 5, dampingRatio = 0.7;  // force in the game's units (kg·pt/s²)
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);  // starts stepping every frame
    ~PhysicsWorld();                         // bodies and joints go with it; the listener is detached first
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Body addBody(const ObjectPtr& obj, const BodyDef& def);
    Body bodyOf(const DisplayObject* obj) const;
    Joint newTouchJoint(const Body& b, double x, double y, TouchJointDef def = {});
    Joint newPivotJoint(const Body& a, const Body& b, double anchorX, double anchorY);
    Joint newWeldJoint(const Body& a, const Body& b, double anchorX, double anchorY);

    Handle addCollisionListener(std::function<void(const CollisionEvent&)> fn);
    void setPaused(bool p) { paused_ = p; }

    void step();  // one 1/60 s step with sync before and after; collision events delivered after it
    size_t bodyCount() const;

    struct Impl;

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    bool paused_ = false;
};

}  // namespace eng
