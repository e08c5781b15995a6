// The ball and the walls, driven through the single-player match as the court scene at hand.
#include <cmath>

#include "court/ball.h"
#include "tests/match/match_fixture.h"

namespace {

// Keeps the order of its arguments, so a test can present the ball as either the first or the
// second object.
eng::CollisionEvent began(const eng::ObjectPtr& a, const eng::ObjectPtr& b) {
    return {eng::CollisionPhase::Began, a, b};
}

}  // namespace

// The wall alone decides the outgoing direction and the incoming speed gives only the size: at the
// left wall -180 becomes 180 and 250 stays 250, while at the right wall -90 stays -90. The
// vertical speed comes from ShotVY, so the ball leaves at -400 although it arrived at -240.
TEST(WallBounce, EitherObjectOrderSendsTheBallAwayFromTheWallAtTheNominalVerticalSpeed) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    struct Case {
        int wall;          // 0 left, 1 right
        bool ballSecond;   // the ball is the second object of the event
        double vx;         // velocity at the contact
        double expectedVX;
    } cases[] = {{0, false, -180, 180}, {0, true, 250, 250}, {1, false, 180, -180}, {1, true, -90, -90}};
    for (const auto& c : cases) {
        run.placeBall(c.wall == 0 ? 20 : 300, 250);
        s.BallBody.setLinearVelocity(c.vx, -240);
        s.ShotVY = -400;
        auto wall = s.Walls[c.wall].obj;
        match::OnCollision(s, c.ballSecond ? began(wall, s.Ball) : began(s.Ball, wall));
        EXPECT_EQ(run.ballVelocity().x, 0);
        EXPECT_EQ(run.ballVelocity().y, 0);
        run.frame();  // 15 ms later the ball leaves
        EXPECT_NEAR(run.ballVelocity().x, c.expectedVX, 1e-3) << "wall " << c.wall;
        EXPECT_NEAR(run.ballVelocity().y, -400, 1e-3);
        // Holds the ball still while the frames run on, so that the wall's shake can end before
        // the next case.
        s.BallBody.setLinearVelocity(0, 0);
        run.frames(15);
    }
}

// The rest position is read before the first contact, so a wall left displaced by the repeated
// contact would show in the last check. The sound count is taken after both contacts and must
// still be one.
TEST(WallBounce, ASecondContactWithinTheShakeNeitherShakesNorSounds) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    auto wall = s.Walls[1].obj;
    const double rest = wall->x;
    run.clearEvents();
    match::OnCollision(s, began(s.Ball, wall));
    EXPECT_FALSE(s.WallShakeReady);
    run.frames(4);  // about 67 ms: moved out and back in
    match::OnCollision(s, began(wall, s.Ball));
    EXPECT_EQ(run.sounds(8).size(), 1u);
    EXPECT_EQ(run.sounds(8)[0]["file"], eng::soundFile(s.game.sounds.boomsound));
    run.frames(12);
    EXPECT_TRUE(s.WallShakeReady);
    EXPECT_NEAR(wall->x, rest, 1e-9);
}

// No collision event is made by hand here; the physics step has to report the contact. At 600 a
// second the ball covers about 10 units a frame, so 60 frames are ample to reach the wall from x
// 100. It flies in level, which shows that the -300 afterwards comes from ShotVY.
TEST(WallBounce, TheRealWallStopsAndRelaunchesAFlyingBall) {
    matchtest::MatchRun run(true);
    run.runToPlay();
    auto& s = run.s();
    run.placeBall(100, 250);
    s.ShotVY = -300;
    s.BallBody.setLinearVelocity(-600, 0);
    bool relaunched = false;
    for (int i = 0; i < 60 && !relaunched; ++i) {
        run.frame();
        relaunched = run.ballVelocity().x > 0;
    }
    ASSERT_TRUE(relaunched);
    EXPECT_NEAR(run.ballVelocity().x, 600, 1e-2);
    EXPECT_NEAR(run.ballVelocity().y, -300, 1e-2);
    EXPECT_GT(s.Ball->x, -25 + 10);  // it turned at the wall's inner face, not beyond
    EXPECT_EQ(s.CurveDir, 1);
    EXPECT_FALSE(s.CurveOn);
}

// The net band is tried while the ball is still available, so that contact is ignored for what was
// touched. The wall contact, which would otherwise stop the ball, is then ignored because the ball
// is unavailable.
TEST(BallDispatch, UnavailableBallAndNetBarsChangeNothing) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    s.BallBody.setLinearVelocity(0, -500);
    match::OnCollision(s, began(s.Ball, s.Barriers[2].obj));  // the net band
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    court::SetBallAvailable(s, false);
    match::OnCollision(s, began(s.Walls[0].obj, s.Ball));
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    EXPECT_TRUE(s.WallShakeReady);
}

// The ball is a sensor: an overlap that began while it was unavailable is never reported again, so
// it counts only once the ball has left the body and touched it anew.
TEST(BallDispatch, AnOverlapFromBeforeTheBallWasAvailableCountsOnlyWhenItBeginsAgain) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    run.clearEvents();
    court::SetBallAvailable(s, false);
    run.placeBall(380, 240);  // inside the right wall's body
    run.frames(3);
    EXPECT_TRUE(s.WallShakeReady);
    court::SetBallAvailable(s, true);
    run.frames(10);
    EXPECT_TRUE(s.WallShakeReady);
    EXPECT_TRUE(run.sounds(8).empty());
    run.placeBall(200, 240);
    run.frames(3);
    run.placeBall(380, 240);
    run.frames(2);
    EXPECT_FALSE(s.WallShakeReady);
    EXPECT_EQ(run.sounds(8).size(), 1u);
}

// A point ends the live ball: a second point zone reached before anything else happens counts nothing.
TEST(BallDispatch, TwoPointZonesInQuickSuccessionCountOnePoint) {
    struct Case {
        size_t first, second;  // barriers: 3 and 7 are the player's zones, 4 and 10 the computer's
        int player, opponent;
    } cases[] = {{3, 4, 1, 0}, {4, 3, 0, 1}, {3, 7, 1, 0}, {10, 4, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        matchtest::MatchRun run(false);
        run.runToPlay();
        auto& s = run.s();
        ASSERT_EQ(s.Barriers[c.first].obj->name, c.player ? "target1" : "target2");
        match::OnCollision(s, began(s.Ball, s.Barriers[c.first].obj));
        match::OnCollision(s, began(s.Barriers[c.second].obj, s.Ball));
        run.frame();
        EXPECT_EQ(s.Points[1], c.player);
        EXPECT_EQ(s.Points[2], c.opponent);
        EXPECT_EQ(run.named("match.point").size(), 1u);
    }
}

// The expected scales fit 1 - |y - 240| / 220: at y 130 the distance is 110, giving 0.5, and at y
// 20 it is 220, giving 0.
TEST(BallShadow, FollowsTheBallAndShrinksAwayFromTheCentreLine) {
    matchtest::MatchRun run(false);
    for (auto [y, scale] : {std::pair{240.0, 1.0}, {130.0, 0.5}, {350.0, 0.5}, {20.0, 0.0}}) {
        run.placeBall(100, y);
        run.frames(2);
        EXPECT_NEAR(run.s().BallShadow->x, 107, 1e-3);
        EXPECT_NEAR(run.s().BallShadow->y, y + 7, 1e-3);
        EXPECT_NEAR(run.s().BallShadow->xScale, scale, 1e-4) << "y " << y;
    }
}
