/*
 * Builds the ball with its surroundings and drives its motion through the velocity of BallBody. A
 * wall hit takes two steps: OnWallContact saves the horizontal speed and stops the ball, and a
 * timer 15 ms later has BounceOffWall combine that speed with the ShotVY left by the last launch.
 * The Ball group must exist before BuildBall, which puts the image and the trail inside it.
 */
#include "court/ball.h"

#include <cmath>

#include "court/ball_trail.h"

namespace court {

bool BallAvailable(const CourtBall& b) { return FieldFlag(b.Ball, "available"); }
void SetBallAvailable(CourtBall& b, bool on) { b.Ball->fields["available"] = on ? 1 : 0; }
int BallType(const CourtBall& b) {
    auto it = b.Ball->fields.find("ballType");
    return it == b.Ball->fields.end() ? 0 : static_cast<int>(it->second);
}
void SetBallType(CourtBall& b, int type) { b.Ball->fields["ballType"] = type; }

namespace {

struct BarrierSpec {
    const char* name;
    double x, y, w, h;  // as made, before turning
    bool turned;        // made upright, then turned by 90 degrees
};

// Centres and sizes as they lie.
constexpr BarrierSpec kBarriers[] = {
    {"net", -90, 240, 50, 1000, false},     {"net", 410, 240, 50, 1000, false},
    {"net", 160, 240, 170, 1000, true},     {"target1", 160, -225, 200, 1000, true},
    {"target2", 160, 705, 200, 1000, true}, {"net", 160, -100, 50, 1000, true},
    {"net", 160, 580, 50, 1000, true},      {"target1", -400, -10, 200, 500, false},
    {"target1", 720, -10, 200, 500, false}, {"target2", -400, 490, 200, 500, false},
    {"target2", 720, 490, 200, 500, false},
};

eng::Fixture solid(eng::Shape shape, double density = 1) {
    eng::Fixture f;
    f.shape = std::move(shape);
    f.density = density;
    f.friction = 0;
    f.bounce = 0;
    return f;
}

}  // namespace

void BuildBarriersAndWalls(CourtContext& c, CourtBall& ball) {
    auto* court = c.CourtGroup.get();
    for (const auto& b : kBarriers) {
        auto r = eng::newRect(court, b.x, b.y, b.w, b.h);
        r->name = b.name;
        r->alpha = 0.01;
        // Turning swaps the extents: the 200 x 1000 "target2" centred at y 705 lies 1000 wide and
        // covers y 605 to 805. The angle is set before addBody receives the object.
        if (b.turned) r->rotation = 90;
        eng::BodyDef def;
        def.type = eng::BodyType::Static;
        def.fixtures.push_back(solid(eng::Shape::box(b.w, b.h)));
        ball.Barriers.push_back({r, c.world->addBody(r, def)});
    }

    // End caps first, so the bars are drawn above them.
    std::vector<BodyObject> caps;
    for (auto [cx, cy] : {std::pair{-30.5, 65.0}, {349.5, 65.0}, {-30.5, 415.0}, {349.5, 415.0}}) {
        auto cap = eng::newImage(court, "images/barbg.png", cx, cy, 38, 38);
        cap->name = "wallcap";
        caps.push_back({cap, {}});
    }
    // Points are relative to the bar's centre and reach far outward but only 5 units toward the
    // court: the left body covers x -130 to -25, the right one 345 to 450.
    const std::vector<eng::Point> leftShape{{-100, -200}, {5, -200}, {5, 200}, {-100, 200}};
    const std::vector<eng::Point> rightShape{{-5, -200}, {100, -200}, {100, 200}, {-5, 200}};
    int side = 1;
    for (auto [wx, shape] : {std::pair{-30.0, leftShape}, {350.0, rightShape}}) {
        auto bar = eng::newImage(court, "images/bar.png", wx, 240, 50, 400);
        bar->name = "wall";
        // 1 for the left bar, 2 for the right; BounceOffWall chooses the direction away from the
        // wall by it.
        bar->fields["mySide"] = side++;
        eng::BodyDef def;
        def.type = eng::BodyType::Static;
        def.fixtures.push_back(solid(eng::Shape::polygon(shape)));
        ball.Walls.push_back({bar, c.world->addBody(bar, def)});
    }
    // Appended after the bars, which keeps the left and right bar at Walls[0] and Walls[1].
    for (auto& cap : caps) ball.Walls.push_back(cap);
}

void BuildBall(CourtContext& c, CourtBall& b, double x, double y) {
    auto* court = c.CourtGroup.get();
    b.BallShadow = eng::newImage(court, "images/tennis.png", x + 7, y + 7, 40, 40);
    b.BallShadow->name = "BallShadow";

    b.Ball->name = "ball";
    b.Ball->x = x;
    b.Ball->y = y;
    court->insert(b.Ball);
    const int look = c.rand(1, 3);
    b.BallImage = eng::newImage(b.Ball.get(), "images/ball" + std::to_string(look) + ".png", 0, 0, 30, 30);
    b.BallImage->name = "BallImage";

    eng::BodyDef def = eng::BodyDef::circle(eng::BodyType::Dynamic, 15, {.friction = 0, .bounce = 1, .sensor = true});
    def.bullet = true;
    b.BallBody = c.world->addBody(b.Ball, def);
    SetBallType(b, 0);
    SetBallAvailable(b, true);

    BuildBallTrail(c, b);
}

void BallFrameStep(CourtBall& b) {
    const double bx = b.Ball->x, by = b.Ball->y;
    b.BallShadow->x = bx + 7;
    b.BallShadow->y = by + 7;
    // The shadow is full size at y 240, half at 130 and 350, and shrinks to nothing at 20 and 460.
    const double scale = 1 - std::abs(240 - by) / 220;
    b.BallShadow->xScale = scale;
    b.BallShadow->yScale = scale;
    const eng::Point v = b.BallBody.linearVelocity();
    b.BallVX = v.x;
    b.BallVY = v.y;
    b.BallSpeed = std::sqrt(v.x * v.x + v.y * v.y);
}

void SetBallVelocity(CourtBall& b, double vx, double vy) { b.BallBody.setLinearVelocity(vx, vy); }

void OnWallContact(CourtContext& c, CourtBall& b, const eng::ObjectPtr& wall) {
    if (c.onBallTouch) c.onBallTouch(false);

    // The rest position may only be read between shakes: in the middle of one, wall->x is up to 4
    // off, and the wall would settle there. The four 50 ms tweens follow each other, so the left
    // bar goes from -30 to -34, -26, -34 and back to -30 in 200 ms; the end of the last one allows
    // the next shake.
    if (b.WallShakeReady) {
        b.WallShakeReady = false;
        const double rest = wall->x;
        const double d = rest > 160 ? 4 : -4;  // the right wall shakes outward first, the left the other way
        auto shake = [&](double to, double delay, eng::Easing ease, std::function<void()> done) {
            eng::TweenParams p;
            p.x = to;
            p.time = 50;
            p.delay = delay;
            p.easing = std::move(ease);
            p.onComplete = std::move(done);
            c.storeTransition(c.tween(wall, p));
        };
        shake(rest + d, 0, eng::easing::linear, nullptr);
        shake(rest - d, 50, eng::easing::linear, nullptr);
        shake(rest + d, 100, eng::easing::linear, nullptr);
        shake(rest, 150, eng::easing::outBounce, [&b] { b.WallShakeReady = true; });
        c.playEffect(c.game.sounds.boomsound, 8);
    }

    const eng::Point v = b.BallBody.linearVelocity();
    // Saved before the ball is stopped, as the stop would leave no horizontal speed to bounce
    // with.
    b.WallHitVX = v.x;
    SetBallVelocity(b, 0, 0);
    const int side = FieldFlag(wall, "mySide") ? static_cast<int>(wall->fields.at("mySide")) : 1;
    c.storeTimer(c.after(15, [&b, side] { BounceOffWall(b, side); }));
}

void BounceOffWall(CourtBall& b, int side) {
    // The sign comes from the side alone, so the ball leaves the wall whatever direction was
    // saved: -300 at the left wall becomes 300, and 300 at the right wall becomes -300.
    const double vx = std::abs(b.WallHitVX);
    SetBallVelocity(b, side == 1 ? vx : -vx, b.ShotVY);
}

}  // namespace court
