// The player's control: the swing by lifting, the late hit, the contact hit, the shot's speeds,
// and the bodies that keep the player in the bottom half.
#include <cmath>

#include "court/ball.h"
#include "court/side.h"
#include "tests/match/match_fixture.h"

namespace {

// Play is on; the ball rests inside the racket zone just before the player (at 160, 420).
void ballInReach(matchtest::MatchRun& run, double y = 380) {
    run.runToPlay();
    run.placeBall(160, y);
    run.frames(2);
}

// A tap that leaves the finger still: a lift with `Finger` at rest.
void tap(matchtest::MatchRun& run, double x = 160, double y = 400) {
    run.touch(eng::TouchPhase::Began, x, y);
    run.touch(eng::TouchPhase::Ended, x, y);
}

}  // namespace

TEST(ReleaseSwing, StillLiftWithTheBallInReachSendsItStraightUpAtRallySpeed) {
    matchtest::MatchRun run(false);
    ballInReach(run);
    auto& s = run.s();
    ASSERT_TRUE(s.Bottom.BallInReach);
    run.clearEvents();
    tap(run);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_EQ(s.Top.Opponent.obj->fields["AllowHit"], 1);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_EQ(s.Bottom.Sprite->sequence(), "lefthit");
    run.frames(3);  // the launch comes 30 ms after the hit
    EXPECT_NEAR(run.ballVelocity().x, 0, 1e-3);
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    EXPECT_EQ(s.RallySpeed, 510);  // 500, then 5 × `Difficulty` 2
    EXPECT_NEAR(s.ShotVY, -500, 1e-9);
    // Voice on 6 at 0.9, a ball sound on 7, one buzz of 20 ms.
    EXPECT_EQ(run.sounds(6).size(), 1u);
    EXPECT_EQ(run.sounds(7).size(), 1u);
    ASSERT_EQ(run.named("vibrate").size(), 1u);
    EXPECT_EQ(run.named("vibrate")[0]["ms"], 20);
    run.runTo(4600 + 400);
    EXPECT_FALSE(s.Bottom.SwingLock);
    EXPECT_EQ(s.Bottom.Sprite->sequence(), "idle");
}

TEST(ReleaseSwing, HeightLimitBehindThePlayerDependsOnDifficulty) {
    struct Case {
        double difficulty, behind;
        bool connects;
    } cases[] = {{2, 59, true}, {2, 60, false}, {3, 49, true}, {3, 50, false}};
    for (const auto& c : cases) {
        matchtest::MatchRun run(false, [&](game::Game& g) { g.scores().store("Difficulty", c.difficulty); });
        run.runToPlay();
        auto& s = run.s();
        run.placeBall(160, s.Bottom.Sprite->y + c.behind);
        run.frames(2);
        run.clearEvents();
        tap(run);
        EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"] == 0, c.connects) << c.difficulty << " " << c.behind;
        // A miss only grunts on channel 6; nothing goes to channel 7.
        EXPECT_EQ(run.sounds(7).size(), c.connects ? 1u : 0u);
        EXPECT_EQ(run.sounds(6).size(), 1u);
    }
}

TEST(ReleaseSwing, LateHitWindowCatchesABallArrivingWithin150Ms) {
    for (int waitFrames : {6, 10}) {  // 100 ms and about 167 ms after the lift
        matchtest::MatchRun run(false);
        run.runToPlay();
        auto& s = run.s();
        run.placeBall(160, 200);
        run.frames(2);
        tap(run);
        EXPECT_FALSE(s.Bottom.BallInReach);
        EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 1);
        run.frames(waitFrames - 1);
        run.placeBall(160, 380);
        run.frames(3);
        EXPECT_TRUE(s.Bottom.BallInReach);
        const bool hit = s.Bottom.RacketZone.obj->fields["AllowHit"] == 0;
        EXPECT_EQ(hit, waitFrames == 6) << waitFrames;
    }
}

TEST(ReleaseSwing, NewTouchClosesTheLateWindow) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    tap(run);
    EXPECT_TRUE(s.Bottom.LateHitWindow);
    run.touch(eng::TouchPhase::Began, 100, 300);
    EXPECT_FALSE(s.Bottom.LateHitWindow);
}

TEST(ContactHit, TheBallIsReturnedTheMomentItTouchesTheRacketZone) {
    matchtest::MatchRun run(true);
    ballInReach(run);
    auto& s = run.s();
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_FALSE(s.Bottom.SwingLock);  // the contact hit locks at the launch
    run.frames(2);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_NEAR(run.ballVelocity().x, 0, 1e-3);
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    EXPECT_EQ(s.Bottom.Slash->alpha, 0.5);
    // Lifting the finger swings nothing in this control type.
    run.clearEvents();
    tap(run);
    EXPECT_TRUE(run.sounds(6).empty());
}

TEST(ContactHit, ReachShrinksAtTheHigherDifficulty) {
    matchtest::MatchRun two(true);
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(two.s().Bottom.RacketZone.obj)->radius, 73);
    matchtest::MatchRun three(true, [](game::Game& g) { g.scores().store("Difficulty", 3.0); });
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(three.s().Bottom.RacketZone.obj)->radius, 68);
    matchtest::MatchRun swing(false);
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(swing.s().Bottom.RacketZone.obj)->radius, 90);
}

// The finger's velocity at the lift sets the power and the soft-shot cut.
TEST(ShotSpeeds, SoftShotCutAndRallySpeedFromTheFingersVelocity) {
    struct Case {
        double fingerVY;
        double cut;
        bool hard;
        double rally;  // after the hit, before the launch
    } cases[] = {{400, 0, false, 500}, {800, 200, false, 500}, {1200, 250, true, 600}};
    for (const auto& c : cases) {
        matchtest::MatchRun run(false);
        ballInReach(run);
        auto& s = run.s();
        run.touch(eng::TouchPhase::Began, 160, 400);
        s.Bottom.Finger.body.setLinearVelocity(0, c.fingerVY);
        run.touch(eng::TouchPhase::Ended, 160, 400);
        EXPECT_NEAR(s.Bottom.SoftShotCut, c.cut, 1e-3) << c.fingerVY;
        EXPECT_EQ(s.Top.opHitHard, c.hard) << c.fingerVY;
        EXPECT_NEAR(s.RallySpeed, c.rally, 1e-3) << c.fingerVY;
        run.frames(2);
        EXPECT_NEAR(run.ballVelocity().y, -(c.rally - c.cut), 1e-2) << c.fingerVY;
    }
}

TEST(ShotSpeeds, SideGuardAndRallyCapAndReturnOfServeCut) {
    matchtest::MatchRun run(false, [](game::Game& g) { g.Round = 2; });  // even game: the first hit returns a serve
    run.runToPlay();
    auto& s = run.s();
    ASSERT_TRUE(s.ReturnOfServe);
    // Player near the net (sprite y < 350) at the left side, racket tilted to send the ball left.
    s.Bottom.Controller.obj->x = 60;
    s.Bottom.Controller.obj->y = 340;
    s.Bottom.RacketZone.obj->x = 60;
    s.Bottom.RacketZone.obj->y = 340;
    run.frames(2);
    run.placeBall(30, 300);
    run.frames(2);
    s.RallySpeed = 905;
    run.touch(eng::TouchPhase::Began, 160, 400);
    court::SetTilt(s.Bottom, -30);  // a shot up and to the left, (-0.5, -0.87), toward the near wall
    s.Bottom.RacketZone.obj->fields["AllowHit"] = 1;
    run.touch(eng::TouchPhase::Ended, 160, 400);
    EXPECT_NEAR(s.Bottom.ShotDirX, 0.1, 1e-12);  // held off the wall, not renormalised
    EXPECT_NEAR(s.Bottom.ShotDirY, -std::sqrt(3) / 2, 1e-9);
    EXPECT_FALSE(s.ReturnOfServe);
    EXPECT_EQ(s.Bottom.ServeReturnCut, 200);
    EXPECT_EQ(s.RallySpeed, 900);  // capped at the hit
    run.frames(2);
    const auto v = run.ballVelocity();
    EXPECT_NEAR(v.x, 700 * 0.1, 1e-2);  // 900 less the serve-return cut
    EXPECT_NEAR(v.y, -700 * std::sqrt(3) / 2, 1e-2);
    EXPECT_NEAR(s.ShotVY, 900 * s.Bottom.ShotDirY, 1e-6);  // the nominal velocity keeps the cut out
    EXPECT_EQ(s.Bottom.ServeReturnCut, 0);
    EXPECT_EQ(s.RallySpeed, 910);
}

class HoldTest : public ::testing::TestWithParam<bool> {};

// However far the finger drags, the net band, the walls and the bottom bar keep the player in the
// bottom half; the finger's sensors go on without it.
TEST_P(HoldTest, WallsAndNetBandHoldThePlayerInTheBottomHalf) {
    matchtest::MatchRun run(GetParam());
    run.runToPlay();
    auto& s = run.s();
    struct Leg {
        double dx, dy;
        int frames;
    } legs[] = {{0, -20, 30}, {-20, 0, 30}, {25, 0, 40}, {0, 25, 30}, {25, 0, 20}};
    double x = 160, y = 400;
    run.touch(eng::TouchPhase::Began, x, y);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, outerMaxX = -1e9;
    for (const auto& leg : legs)
        for (int i = 0; i < leg.frames; ++i) {
            x += leg.dx;
            y += leg.dy;
            run.touch(eng::TouchPhase::Moved, x, y);
            const auto* c = s.Bottom.Controller.obj.get();
            // Beside the walls (y 40 to 440) their inner faces hold it; below them the outer bars.
            if (c->y < 440 - 20) {
                minX = std::min(minX, c->x);
                maxX = std::max(maxX, c->x);
            }
            outerMaxX = std::max(outerMaxX, c->x);
            minY = std::min(minY, c->y);
            maxY = std::max(maxY, c->y);
        }
    run.touch(eng::TouchPhase::Ended, x, y);
    EXPECT_GT(minY, 325 + 20 - 3);  // the net band ends at y 325; the body's radius is 20
    EXPECT_LT(maxY, 555 - 20 + 3);  // the bottom bar begins at y 555
    EXPECT_GT(minX, -25 + 20 - 3);  // the left wall's inner face
    EXPECT_LT(maxX, 345 - 20 + 3);  // the right wall's inner face
    EXPECT_LT(minY, 350);           // it did reach the band
    EXPECT_LT(minX, 10);            // and both walls
    EXPECT_GT(maxX, 310);
    EXPECT_LT(outerMaxX, 385 - 20 + 3);  // the right outer limit
    EXPECT_GT(maxY, 500);                // it did reach the bottom bar
    // The lean stays within its bounds however long the drag.
    EXPECT_GT(s.Bottom.Sprite->rotation, 152);
    EXPECT_LT(s.Bottom.Sprite->rotation, 208);
}

INSTANTIATE_TEST_SUITE_P(BothControls, HoldTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ContactHit" : "ReleaseSwing"; });

TEST(Drive, TiltFollowsTheMoversSideSpeed) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    run.touch(eng::TouchPhase::Began, 160, 400);
    struct Case {
        double vx, tilt;
    } cases[] = {{300, -22.5}, {600.5, -45 * 600.5 / 600}, {700, -45}, {-700, 45}, {0, 0}};
    for (const auto& c : cases) {
        s.Bottom.Mover.body.setLinearVelocity(c.vx, 0);
        court::SideDrive(s.Bottom);
        EXPECT_NEAR(court::Tilt(s.Bottom), c.tilt, 1e-3) << c.vx;
        EXPECT_NEAR(s.Bottom.Controller.body.linearVelocity().x, 3 * c.vx, 1e-2);
    }
}

TEST(ReleaseSwing, ASecondLiftWhileTheBallStillSitsInTheZoneOnlySwings) {
    matchtest::MatchRun run(false);
    ballInReach(run);
    auto& s = run.s();
    tap(run);
    run.frames(3);
    const auto launched = run.ballVelocity();
    run.clearEvents();
    s.HitBounce[1] = 0;
    s.HitBounce[2] = 0;
    tap(run);
    ASSERT_TRUE(s.Bottom.BallInReach);
    EXPECT_GT(s.HitBounce[1], 0);  // the hop started
    EXPECT_TRUE(run.sounds(6).empty());
    EXPECT_TRUE(run.sounds(7).empty());
    run.frames(3);
    EXPECT_NEAR(run.ballVelocity().y, launched.y, 1e-3);  // no new shot
}

class FireBallTest : public ::testing::TestWithParam<bool> {};

// A fire ball leaves at 1400 whatever the cuts; the serve-return cut is still cleared and the rally
// speed still raised. In the contact hit it also skips the swing lock and animation.
TEST_P(FireBallTest, LeavesAt1400WithoutTheCuts) {
    const bool contact = GetParam();
    matchtest::MatchRun run(contact);
    run.runToPlay();
    auto& s = run.s();
    court::SetBallType(s, 1);
    s.Bottom.ServeReturnCut = 200;
    s.Bottom.SoftShotCut = 250;
    run.placeBall(160, 380);
    run.frames(2);
    if (!contact) tap(run);
    run.frames(3);
    EXPECT_NEAR(run.ballVelocity().y, -1400, 1e-2);
    EXPECT_NEAR(s.ShotVY, -1400, 1e-2);
    EXPECT_EQ(s.Bottom.ServeReturnCut, 0);
    EXPECT_EQ(s.RallySpeed, 510);
    EXPECT_EQ(s.Bottom.SwingLock, !contact);
    EXPECT_EQ(s.BallTrail->rate(), s.TrailRate);
    EXPECT_EQ(s.BallTrail->startColor().r, 0);
}

INSTANTIATE_TEST_SUITE_P(BothControls, FireBallTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ContactHit" : "ReleaseSwing"; });

TEST(ShotSpeeds, WhooshAndFaintTrailAboveTheThresholdOfTheDifficulty) {
    for (double difficulty : {2.0, 3.0}) {
        matchtest::MatchRun run(false, [&](game::Game& g) { g.scores().store("Difficulty", difficulty); });
        ballInReach(run);
        auto& s = run.s();
        s.RallySpeed = 880;
        run.clearEvents();
        run.touch(eng::TouchPhase::Began, 160, 400);
        s.Bottom.Finger.body.setLinearVelocity(1600, 0);  // `SwingPower` 800
        court::SetTilt(s.Bottom, -30);                    // a shot up and to the left
        run.touch(eng::TouchPhase::Ended, 160, 400);
        EXPECT_EQ(s.RallySpeed, 880);
        const bool whoosh = difficulty == 2;
        EXPECT_EQ(run.sounds(5).size(), whoosh ? 1u : 0u) << difficulty;
        EXPECT_NEAR(s.BallTrail->rate(), whoosh ? s.TrailRate / 30 : 0, 1e-9);
        // The camera turns with the shot (3 degrees per unit of x) within 1000 - 800 ms.
        run.frames(11);
        EXPECT_GT(s.CourtGroup->rotation, -1.5);
        run.frames(2);
        EXPECT_NEAR(s.CourtGroup->rotation, -1.5, 1e-6);
    }
}

// Two fingers on one player: the second finger's touch re-anchors the drag where it lands, the moves
// of both then steer the same joint, and every lift swings; the first lift also ends the drag.
TEST(ReleaseSwing, TwoFingersSteerOneDragAndEachLiftSwings) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    run.touch(eng::TouchPhase::Began, 100, 400, 1);
    run.frames(10);
    run.touch(eng::TouchPhase::Began, 220, 400, 2);
    run.frames(10);
    EXPECT_NEAR(s.Bottom.Finger.obj->x, 220, 3);
    run.touch(eng::TouchPhase::Moved, 130, 400, 1);
    run.frames(10);
    EXPECT_NEAR(s.Bottom.Finger.obj->x, 130, 3);
    run.touch(eng::TouchPhase::Moved, 240, 400, 2);
    run.frames(10);
    EXPECT_NEAR(s.Bottom.Finger.obj->x, 240, 3);

    run.touch(eng::TouchPhase::Ended, 240, 400, 2);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_FALSE(s.Bottom.TouchJoint.valid());
    run.runFor(400);
    ASSERT_FALSE(s.Bottom.SwingLock);
    run.touch(eng::TouchPhase::Moved, 60, 400, 1);  // the drag is over: no joint to steer
    run.frames(10);
    EXPECT_NEAR(s.Bottom.Finger.obj->x, 240, 3);
    run.touch(eng::TouchPhase::Ended, 60, 400, 1);
    EXPECT_TRUE(s.Bottom.SwingLock);
}

// A swing's 300 ms lock ends by turning the player back to "idle", also when a point has ended
// meanwhile and shows "win" or "lose"; a swing further back leaves the point end's pose alone.
TEST(ReleaseSwing, ASwingJustBeforeAPointEndTurnsItsPoseBackToIdle) {
    struct Case {
        int side;           // who wins the point: 1 the player, 2 the computer
        double swingLeadMs;  // how long before the point end the player swung
        const char* poseAfter;
    } cases[] = {{1, 100, "idle"}, {2, 250, "idle"}, {1, 400, "win"}, {2, 400, "lose"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.swingLeadMs));
        matchtest::MatchRun run(false);
        run.runToPlay();
        auto& s = run.s();
        tap(run);
        const double swungAt = run.engine.clock.now();
        run.runTo(c.swingLeadMs, swungAt);
        if (c.side == 1) s.Top.Opponent.obj->fields["AllowHit"] = 1;
        run.placeBall(160, c.side == 1 ? -225 : 705);
        run.frames(2);
        ASSERT_FALSE(court::BallAvailable(s));
        EXPECT_EQ(s.Bottom.Sprite->sequence(), c.side == 1 ? "win" : "lose");
        run.runFor(250);  // past the swing's 300 ms, well before the next serve
        EXPECT_EQ(s.Bottom.Sprite->sequence(), std::string(c.poseAfter));
    }
}
