/*
 * Builds the ball and the bodies it meets, and moves the ball by setting its velocity in code. A
 * shot sets the velocity and leaves ShotVY behind; at a side wall OnWallContact saves the
 * horizontal speed, stops the ball, and a timer has BounceOffWall send it back using both values.
 * BallFrameStep copies the body's velocity into the state once a frame, so BallVX, BallVY and
 * BallSpeed lag behind a launch until the next step. The build functions need CourtGroup, the Ball
 * group and the world to exist already.
 */
#include "court/ball.h"

#include <cmath>

#include "court/ball_trail.h"
#include "court/court_state.h"
#include "shell/voices.h"

namespace court {

bool BallAvailable(const CourtState& s) { return FieldFlag(s.Ball, "available"); }
void SetBallAvailable(CourtState& s, bool on) { s.Ball->fields["available"] = on ? 1 : 0; }
// A ball that has no ballType entry yet counts as type 0.
int BallType(const CourtState& s) {
    auto it = s.Ball->fields.find("ballType");
    return it == s.Ball->fields.end() ? 0 : static_cast<int>(it->second);
}
void SetBallType(CourtState& s, int type) { s.Ball->fields["ballType"] = type; }

namespace {

// A turned barrier swaps its extents: 50 by 1000 at (160, -100) ends up 1000 across and covers y
// from -125 to -75.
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

void BuildBarriersAndWalls(CourtState& s) {
    auto* court = s.CourtGroup.get();
    for (const auto& b : kBarriers) {
        auto r = eng::newRect(court, b.x, b.y, b.w, b.h);
        r->name = b.name;
        r->alpha = 0.01;
        if (b.turned) r->rotation = 90;
        eng::BodyDef def;
        def.type = eng::BodyType::Static;
        def.fixtures.push_back(solid(eng::Shape::box(b.w, b.h)));
        s.Barriers.push_back({r, s.world->addBody(r, def)});
    }

    // End caps first, so the bars are drawn above them.
    std::vector<BodyObject> caps;
    for (auto [cx, cy] : {std::pair{-30.5, 65.0}, {349.5, 65.0}, {-30.5, 415.0}, {349.5, 415.0}}) {
        auto cap = eng::newImage(court, "images/barbg.png", cx, cy, 38, 38);
        cap->name = "wallcap";
        caps.push_back({cap, {}});
    }
    // Corners are relative to the bar's centre and reach 100 outward but only 5 inward. The left
    // bar at -30 covers x from -130 to -25 and the right one at 350 covers 345 to 450, so a ball
    // that goes past the face in one step still overlaps the wall.
    const std::vector<eng::Point> leftShape{{-100, -200}, {5, -200}, {5, 200}, {-100, 200}};
    const std::vector<eng::Point> rightShape{{-5, -200}, {100, -200}, {100, 200}, {-5, 200}};
    int side = 1;
    for (auto [wx, shape] : {std::pair{-30.0, leftShape}, {350.0, rightShape}}) {
        auto bar = eng::newImage(court, "images/bar.png", wx, 240, 50, 400);
        bar->name = "wall";
        // 1 is the left wall and 2 the right; BounceOffWall picks the direction from it.
        bar->fields["mySide"] = side++;
        eng::BodyDef def;
        def.type = eng::BodyType::Static;
        def.fixtures.push_back(solid(eng::Shape::polygon(shape)));
        s.Walls.push_back({bar, s.world->addBody(bar, def)});
    }
    // The caps have no body and go in after the bars, so the two real walls come first in this run
    // of Walls.
    for (auto& c : caps) s.Walls.push_back(c);
}

void BuildBall(CourtState& s, double x, double y) {
    auto* court = s.CourtGroup.get();
    // The shadow goes into CourtGroup before the ball so that it is drawn beneath it.
    s.BallShadow = eng::newImage(court, "images/tennis.png", x + 7, y + 7, 40, 40);
    s.BallShadow->name = "BallShadow";

    s.Ball->name = "ball";
    s.Ball->x = x;
    s.Ball->y = y;
    court->insert(s.Ball);
    const int look = s.rand(1, 3);
    s.BallImage = eng::newImage(s.Ball.get(), "images/ball" + std::to_string(look) + ".png", 0, 0, 30, 30);
    s.BallImage->name = "BallImage";

    // As a sensor the ball reports contacts without being pushed by them, so the bounce of 1 does
    // not send it back; BounceOffWall does.
    eng::BodyDef def = eng::BodyDef::circle(eng::BodyType::Dynamic, 15, {.friction = 0, .bounce = 1, .sensor = true});
    def.bullet = true;
    s.BallBody = s.world->addBody(s.Ball, def);
    SetBallType(s, 0);
    SetBallAvailable(s, true);

    BuildBallTrail(s);
}

void BallFrameStep(CourtState& s) {
    const double bx = s.Ball->x, by = s.Ball->y;
    s.BallShadow->x = bx + 7;
    s.BallShadow->y = by + 7;
    // The shadow is full size at the net line and shrinks towards both ends: 1 at y 240, 0.5 at y
    // 130, 0 at y 20 or 460.
    const double scale = 1 - std::abs(240 - by) / 220;
    s.BallShadow->xScale = scale;
    s.BallShadow->yScale = scale;
    const eng::Point v = s.BallBody.linearVelocity();
    s.BallVX = v.x;
    s.BallVY = v.y;
    s.BallSpeed = std::sqrt(v.x * v.x + v.y * v.y);
}

void SetBallVelocity(CourtState& s, double vx, double vy) { s.BallBody.setLinearVelocity(vx, vy); }

void OnWallContact(CourtState& s, const eng::ObjectPtr& wall) {
    if (s.onBallTouch) s.onBallTouch(false);

    // One shake at a time, for both walls together. A second one started midway would take the
    // displaced x as its rest position and leave the bar out of place.
    if (s.WallShakeReady) {
        s.WallShakeReady = false;
        const double rest = wall->x;
        const double d = rest > 160 ? 4 : -4;  // the right wall shakes outward first, the left the other way
        auto shake = [&](double to, double delay, eng::Easing ease, std::function<void()> done) {
            eng::TweenParams p;
            p.x = to;
            p.time = 50;
            p.delay = delay;
            p.easing = std::move(ease);
            p.onComplete = std::move(done);
            s.storeTransition(s.tween(wall, p));
        };
        // Four moves of 50 ms, chained by their delays: the right bar goes from 350 to 354, 346,
        // 354 and back to 350 after 200 ms.
        shake(rest + d, 0, eng::easing::linear, nullptr);
        shake(rest - d, 50, eng::easing::linear, nullptr);
        shake(rest + d, 100, eng::easing::linear, nullptr);
        shake(rest, 150, eng::easing::outBounce, [&s] { s.WallShakeReady = true; });
        game::PlayEffect(s.game, s.SoundOn, s.game.sounds.boomsound, 8);
    }

    const eng::Point v = s.BallBody.linearVelocity();
    // Must be read before the ball is stopped on the next line, or the bounce would have no
    // horizontal speed.
    s.WallHitVX = v.x;
    SetBallVelocity(s, 0, 0);
    // A wall without mySide is treated as the left one; testing first also keeps at() from
    // throwing.
    const int side = FieldFlag(wall, "mySide") ? static_cast<int>(wall->fields.at("mySide")) : 1;
    s.storeTimer(s.after(15, [&s, side] { BounceOffWall(s, side); }));
}

void BounceOffWall(CourtState& s, int side) {
    // Taking the size and choosing the sign by side sends the ball inward whatever sign was saved:
    // -300 at the left wall becomes 300, and 300 at the right wall becomes -300.
    const double vx = std::abs(s.WallHitVX);
    SetBallVelocity(s, side == 1 ? vx : -vx, s.ShotVY);
}

}  // namespace court
