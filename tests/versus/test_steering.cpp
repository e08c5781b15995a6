// Each player steers from his own half of the screen, and only with the finger he put down there.
#include <gtest/gtest.h>

#include "court/side.h"
#include "tests/versus/versus_fixture.h"
#include "versus/steering.h"

using eng::TouchPhase;

namespace {

// The grunts of swings that met nothing, on a channel.
size_t grunts(const versustest::VersusRun& run, int ch) {
    size_t n = 0;
    for (const auto& f : run.files(ch)) n += f.rfind("audio/slashnil", 0) == 0;
    return n;
}

// A short drag of a finger toward the net, lifted: the release swing.
void swingToward(versustest::VersusRun& run, int id, double y, double step) {
    run.touch(id, TouchPhase::Began, 160, y);
    run.touch(id, TouchPhase::Moved, 160, y + step);
    run.touch(id, TouchPhase::Ended, 160, y + 2 * step);
}

}  // namespace

class BothControls : public ::testing::TestWithParam<bool> {};

TEST_P(BothControls, TwoFingersMoveBothPlayersIndependently) {
    versustest::VersusRun run(GetParam());
    run.startAndPlay();
    auto& s = run.s();
    run.touch(1, TouchPhase::Began, 160, 400);
    run.touch(2, TouchPhase::Began, 160, 100);
    for (int i = 1; i <= 12; ++i) {
        run.engine.input.queueTouch(1, TouchPhase::Moved, 160 - 5 * i, 400);
        run.engine.input.queueTouch(2, TouchPhase::Moved, 160 + 5 * i, 100);
        run.frame();
    }
    run.frames(20);
    EXPECT_EQ(s.SteeringTouch[1], 1);
    EXPECT_EQ(s.SteeringTouch[2], 2);
    // The drag is relative: each player runs his finger's way, three times as far.
    EXPECT_LT(s.Bottom.Controller.obj->x, 120);
    EXPECT_GT(s.Top.Controller.obj->x, 200);
    EXPECT_NEAR(s.Bottom.Sprite->x, s.Bottom.Controller.obj->x, 1e-6);
    EXPECT_NEAR(s.Top.Sprite->x, s.Top.Controller.obj->x, 1e-6);
    run.touch(1, TouchPhase::Ended, 100, 400);
    run.touch(2, TouchPhase::Ended, 220, 100);
    EXPECT_EQ(s.SteeringTouch[1], 0);
    EXPECT_EQ(s.SteeringTouch[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Versus, BothControls, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "ContactHit" : "ReleaseSwing"; });

TEST(VersusSteering, AFingerThatCrossesTheMiddleStillSteersAndSwingsForItsOwnPlayer) {
    versustest::VersusRun run(false);
    run.startAndPlay();
    auto& s = run.s();
    run.placeBall(300, 240);  // out of everyone's reach
    run.touch(1, TouchPhase::Began, 160, 400);
    for (int i = 1; i <= 10; ++i) run.touch(1, TouchPhase::Moved, 160 + 6 * i, 400 - 30 * i);  // up to y 100
    run.frames(10);
    run.touch(1, TouchPhase::Ended, 220, 100);
    EXPECT_GT(s.Bottom.Controller.obj->x, 200);
    EXPECT_NEAR(s.Top.Controller.obj->x, 160, 1);
    // The lift is player 1's swing: his lock and slash, his grunt on channel 10; player 2 untouched.
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_FALSE(s.Top.SwingLock);
    EXPECT_DOUBLE_EQ(s.Bottom.Slash->alpha, 0.5);
    EXPECT_DOUBLE_EQ(s.Top.Slash->alpha, 0);
    EXPECT_EQ(grunts(run, 10), 1u);
    EXPECT_EQ(grunts(run, 6), 0u);
}

TEST(VersusSteering, ASecondFingerInTheSameHalfIsIgnored) {
    versustest::VersusRun run(false);
    run.startAndPlay();
    auto& s = run.s();
    run.placeBall(300, 240);
    run.touch(1, TouchPhase::Began, 160, 400);
    run.touch(2, TouchPhase::Began, 100, 420);
    for (int i = 1; i <= 10; ++i) run.touch(2, TouchPhase::Moved, 100 - 6 * i, 420);
    run.frames(10);
    run.touch(2, TouchPhase::Ended, 40, 420);
    EXPECT_NEAR(s.Bottom.Controller.obj->x, 160, 1);
    EXPECT_FALSE(s.Bottom.SwingLock);
    EXPECT_EQ(grunts(run, 10), 0u);
    run.touch(1, TouchPhase::Ended, 160, 400);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_EQ(grunts(run, 10), 1u);
}

TEST(VersusSteering, TheMiddleLineBelongsToTheBottomHalf) {
    EXPECT_EQ(versus::HalfAt(240), 1);
    EXPECT_EQ(versus::HalfAt(239.9), 2);
    versustest::VersusRun run(true);
    run.startAndPlay();
    run.touch(5, TouchPhase::Began, 160, 240);
    EXPECT_EQ(run.s().SteeringTouch[1], 5);
    EXPECT_EQ(run.s().SteeringTouch[2], 0);
}

TEST(VersusSteering, NoFingerSteersBeforePlay) {
    versustest::VersusRun run(false);
    run.tap(160, 240);  // the start button; the intro runs 4.5 s
    run.drag(1, 160, 400, 60, 400);
    EXPECT_EQ(run.s().SteeringTouch[1], 0);
    EXPECT_NEAR(run.s().Bottom.Controller.obj->x, 160, 1e-6);
}

TEST(VersusSteering, AFingerPutDownBetweenPointsSteersAndSwingsOncePlayResumes) {
    versustest::VersusRun run(false);
    run.startAndPlay();
    auto& s = run.s();
    run.placeBall(160, -115);  // player 1's point: play is off until the serve is ready
    run.frame();
    ASSERT_FALSE(s.PlayEnabled);
    run.runFor(300);
    run.touch(1, TouchPhase::Began, 160, 400);
    EXPECT_EQ(s.SteeringTouch[1], 1);
    run.runFor(1300);
    ASSERT_TRUE(s.PlayEnabled);
    run.placeBall(300, 240);  // out of everyone's reach
    const double before = s.Bottom.Controller.obj->x;
    for (int i = 1; i <= 10; ++i) run.touch(1, TouchPhase::Moved, 160 - 5 * i, 400);
    run.frames(20);
    EXPECT_LT(s.Bottom.Controller.obj->x, before - 60);
    run.touch(1, TouchPhase::Ended, 110, 400);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_EQ(grunts(run, 10), 1u);
}

// A shot by each player, in turn: player 1's goes up the screen, player 2's down, and the right to
// hit passes across.
TEST_P(BothControls, EachPlayerReturnsTheBallTowardTheOther) {
    const bool contact = GetParam();
    versustest::VersusRun run(contact);
    run.startAndPlay();
    auto& s = run.s();
    run.placeBall(160, contact ? 340 : 330);
    run.frame();
    if (!contact) swingToward(run, 1, 400, -20);
    run.frames(3);
    EXPECT_LT(run.ballVelocity().y, -400);
    EXPECT_FALSE(s.AllowHit(1));
    EXPECT_TRUE(s.AllowHit(2));

    run.placeBall(160, contact ? 140 : 150);
    run.frame();
    if (!contact) swingToward(run, 2, 80, 20);
    run.frames(3);
    EXPECT_GT(run.ballVelocity().y, 400);
    EXPECT_TRUE(s.AllowHit(1));
    EXPECT_FALSE(s.AllowHit(2));
    // Each hitter's voice on his channel: 10 for player 1 and 6 for player 2 with the release swing.
    EXPECT_EQ(run.files(contact ? 6 : 10).empty(), false);
    EXPECT_EQ(run.files(7).size(), 2u);
}
