// A touch the window takes away (focus lost) ends the drag like a lift, but swings nothing, in every
// court scene.
#include <gtest/gtest.h>

#include "court/side.h"
#include "tests/match/match_fixture.h"
#include "tests/tutorial/practice_fixture.h"
#include "tests/versus/versus_fixture.h"

using eng::TouchPhase;

namespace {

// Works with any fixture that offers s(), engine and frame(); the caller must already have brought
// its scene to play.
template <class Run>
void dragThenCancel(Run& run, double y) {
    auto& s = run.s();
    ASSERT_TRUE(s.PlayEnabled);
    court::Side& side = s.Bottom;
    auto touch = [&run](TouchPhase phase, double x, double ty) {
        run.engine.input.queueTouch(1, phase, x, ty);
        // One frame per event, so each touch is handled before the next is queued or a check reads
        // the side.
        run.frame();
    };
    touch(TouchPhase::Began, 160, y);
    for (int i = 1; i <= 6; ++i) touch(TouchPhase::Moved, 160 - 5 * i, y);
    // These prove a leftward run is under way; otherwise the checks after the cancel could pass
    // with nothing to end.
    ASSERT_TRUE(side.TouchJoint.valid());
    ASSERT_EQ(side.RunDir, -1);
    ASSERT_EQ(side.Sprite->sequence(), "leftrun");

    touch(TouchPhase::Cancelled, 130, y);
    EXPECT_FALSE(side.TouchJoint.valid());
    EXPECT_FALSE(side.FingerPivot.valid());
    EXPECT_EQ(side.RunDir, 0);
    EXPECT_EQ(side.Sprite->sequence(), "idle");
    EXPECT_FALSE(side.SwingLock);      // no swing ...
    EXPECT_FALSE(side.LateHitWindow);  // ... and no late hit after it
}

}  // namespace

TEST(CancelledTouch, IsALiftWithoutASwingInTheMatch) {
    // False picks the control where a lift swings; under the contact hit the no-swing checks would
    // prove nothing.
    matchtest::MatchRun run(false);
    run.runToPlay();
    dragThenCancel(run, 400);
}

TEST(CancelledTouch, IsALiftWithoutASwingInTheTwoPlayerGame) {
    versustest::VersusRun run(false);
    run.startAndPlay();
    dragThenCancel(run, 400);
    // The drag used touch id 1, so 0 shows the cancel released it.
    EXPECT_EQ(run.s().SteeringTouch[1], 0);
}

TEST(CancelledTouch, IsALiftWithoutASwingInThePractice) {
    tutorialtest::CourseRun run(false);
    run.readIntro();
    dragThenCancel(run, 300);
}
