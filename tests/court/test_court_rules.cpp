// The court's own rules on a bare court state, without any scene: who may hit next, the camera
// poses, and a top side built as a second player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "court/camera.h"
#include "court/court_state.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "tests/temp_dir.h"

namespace {

struct BareCourt {
    BareCourt() : engine(options()), game(engine), s(game, court::ControlType::ContactHit) {
        s.CourtGroup = eng::newGroup();
        s.world = std::make_unique<eng::PhysicsWorld>(engine);
    }
    ~BareCourt() {
        engine.store->flush();  // the writer thread may still be writing into the dir
        testdir::remove(engine.options().dataDir);
    }
    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = (std::filesystem::temp_directory_path() / ("skelvane-court-" + std::to_string(::getpid()))).string();
        return o;
    }
    eng::Engine engine;
    game::Game game;
    court::CourtState s;
};

TEST(AllowHit, OnlyTheTwoSidesHittersCarryIt) {
    BareCourt c;
    auto& s = c.s;
    EXPECT_FALSE(s.AllowHit(1));  // no hitter yet
    s.SetAllowHit(1, true);       // nothing to set: no crash, still no right
    EXPECT_FALSE(s.AllowHit(1));
    s.Hitters[1] = eng::newGroup();
    s.Hitters[2] = eng::newGroup();
    s.SetAllowHit(1, true);
    EXPECT_TRUE(s.AllowHit(1));
    EXPECT_FALSE(s.AllowHit(2));
    // Ids just outside 1 and 2 must be ignored both when set and when read, not reach a
    // neighbouring slot.
    s.SetAllowHit(0, true);
    s.SetAllowHit(3, true);
    EXPECT_FALSE(s.AllowHit(0));
    EXPECT_FALSE(s.AllowHit(3));
    EXPECT_EQ(s.Hitters[1]->fields["AllowHit"], 1);
}

TEST(Camera, EveryPoseKeepsTheMiddleOfTheNetLineOnTheScreenCentre) {
    BareCourt c;
    for (double scale : {1.0, 0.8, 0.7, 0.65, 0.5}) {
        const eng::TweenParams p = court::CameraPose(scale, 2, 300);
        // The pose moves the group so that its point (160, 240) stays put while it scales: at
        // scale 0.5 x must be 80 and y 120, since 80 + 160 × 0.5 = 160.
        EXPECT_NEAR(*p.x + 160 * scale, 160, 1e-9);
        EXPECT_NEAR(*p.y + 240 * scale, 240, 1e-9);
        EXPECT_EQ(*p.rotation, 2);
        court::SetCamera(c.s, scale);
        EXPECT_NEAR(c.s.CourtGroup->x, *p.x, 1e-12);
        EXPECT_NEAR(c.s.CourtGroup->y, *p.y, 1e-12);
        EXPECT_EQ(c.s.CourtGroup->xScale, scale);
    }
}

TEST(SideBodies, ASecondPlayerAtTheTopGetsItsOwnNamesAndTheRightToHit) {
    BareCourt c;
    auto& s = c.s;
    court::Side top;
    top.id = 2;
    top.tuning = {.releaseSwing = false, .reachRadius = 68};
    court::BuildSideBodies(s, s, s.Bottom, 160, 420);
    court::BuildSideBodies(s, s, top, 160, 60);
    EXPECT_EQ(s.Bottom.Controller.obj->name, "playercontroller");
    EXPECT_EQ(top.Controller.obj->name, "player2controller");
    EXPECT_EQ(top.RacketZone.obj->name, "player2");
    EXPECT_EQ(top.Mover.obj->name, "player2mover");
    EXPECT_EQ(top.Finger.obj->name, "ball2");
    EXPECT_EQ(top.RacketZone.obj->y, 60);
    EXPECT_EQ(s.Hitters[2], top.RacketZone.obj);
    EXPECT_TRUE(s.AllowHit(1));
    EXPECT_TRUE(s.AllowHit(2));
}

}  // namespace

namespace {

// Both sides steered on a bare court, the top one as a second player plays it.
struct TwoSides : BareCourt {
    court::Side top;
    TwoSides() {
        top.id = 2;
        court::BuildSideBodies(s, s, s.Bottom, 160, 420);
        court::BuildSideBodies(s, s, top, 160, 60);
        court::BuildSheetsAndPlayerSprites(s, s, s.Bottom);
        court::BuildTopSprites(s, s, top, 160, 60);
        s.PlayEnabled = true;
    }
    void touch(court::Side& side, eng::TouchPhase phase, double x, double y) {
        eng::TouchEvent e;
        e.phase = phase;
        e.x = x;
        e.y = y;
        court::OnCourtTouch(s, side, e);
    }
};

TEST(TopSide, ADragToTheScreensRightIsItsPlayersLeftAndLeansAboutRotationZero) {
    TwoSides c;
    for (auto* side : {&c.s.Bottom, &c.top}) {
        const double y = side->id == 1 ? 400 : 80;
        c.touch(*side, eng::TouchPhase::Began, 100, y);
        for (int i = 1; i <= 10; ++i) c.touch(*side, eng::TouchPhase::Moved, 100 + 5 * i, y);
    }
    // The bottom player runs to his right, the top player to his left; both lean by 3 a move, each
    // only up to 21 away from his rest rotation.
    EXPECT_EQ(c.s.Bottom.RunDir, 1);
    EXPECT_EQ(c.s.Bottom.Sprite->sequence(), "rightrun");
    EXPECT_EQ(c.s.Bottom.Sprite->rotation, 180 - 21);
    EXPECT_EQ(c.top.RunDir, -1);
    EXPECT_EQ(c.top.Sprite->sequence(), "leftrun");
    EXPECT_EQ(c.top.Sprite->rotation, 21);
    EXPECT_EQ(c.top.Shadow->rotation, 21);
}

}  // namespace
