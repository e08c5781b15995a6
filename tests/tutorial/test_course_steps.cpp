// The course's steps one by one: Continue, the first touch of each attempt, the rally gate, the
// shot speeds of the contact hit, a lost point and the back key.
#include <cmath>

#include "tests/tutorial/practice_fixture.h"

namespace {

using tutorialtest::CourseRun;
using Phase = eng::TouchPhase;

TEST(CourseSteps, ContinueActsTwiceOnlyOnAReleaseInsideItsBox) {
    CourseRun run(false);
    auto& s = run.s();
    run.runFor(500);
    // Court touches do nothing while the bubbles are read.
    run.touch(Phase::Began, 60, 420);
    run.touch(Phase::Moved, 200, 420);
    run.touch(Phase::Ended, 200, 420);
    run.frames(20);
    EXPECT_NEAR(s.Bottom.Controller.obj->x, 60, 1e-6);
    // Pressed, dragged out of the box (more than 80 to the side) and released there: nothing.
    run.touch(Phase::Began, 160, 210);
    EXPECT_DOUBLE_EQ(s.TutContinueButton->xScale, 0.7);
    run.touch(Phase::Moved, 245, 210);
    EXPECT_DOUBLE_EQ(s.TutContinueButton->xScale, 0.8);
    run.touch(Phase::Ended, 245, 210);
    EXPECT_EQ(s.TutStep, 1);
    run.touch(Phase::Began, 160, 210);
    run.touch(Phase::Ended, 160, 239);  // 29 below the centre: still inside
    EXPECT_EQ(s.TutStep, 2);
    EXPECT_EQ(s.TutBubbles[2]->alpha, 1);
    EXPECT_EQ(s.TutBubbles[1]->alpha, 0);
    ASSERT_EQ(run.sounds(10).size(), 1u);
    run.pressContinue();
    EXPECT_EQ(s.TutStep, 3);
    EXPECT_EQ(s.TutContinueButton->alpha, 0);
    // Play opens 500 ms after the second press: a touch before that is ignored whole.
    run.touch(Phase::Began, 160, 210);
    run.touch(Phase::Ended, 160, 210);
    EXPECT_EQ(s.TutStep, 3);
    EXPECT_TRUE(s.TutAttemptFresh);
    run.runFor(500);
    // The hidden button takes no touch: this one reaches the court and opens the attempt.
    run.touch(Phase::Began, 160, 210);
    EXPECT_EQ(s.TutStep, 4);
    EXPECT_EQ(run.sounds(10).size(), 2u);
}

TEST(CourseSteps, AMissedStepThreeSwingStillMovesTheCourseOn) {
    CourseRun run(false);
    auto& s = run.s();
    run.readIntro();
    // A release far from the ball: a whiff on channel 6, and the course is at step 4 all the same.
    run.touch(Phase::Began, 100, 300);
    run.touch(Phase::Ended, 100, 300);
    EXPECT_EQ(s.TutStep, 4);
    EXPECT_FALSE(run.sounds(6).empty());
    EXPECT_EQ(s.Ball->x, 240);
    EXPECT_EQ(s.Ball->y, 360);
    EXPECT_GT(s.TutBubbles[3]->alpha, 0.5);  // fading out
    run.runFor(300);
    EXPECT_EQ(s.TutBubbles[3]->alpha, 0);
    EXPECT_EQ(s.TutBubbles[4]->alpha, 0);
    // Later touches of the same attempt change nothing in the course.
    run.touch(Phase::Began, 100, 300);
    run.touch(Phase::Ended, 100, 300);
    EXPECT_EQ(s.TutStep, 4);
    // Bubble 4 comes with the set-up after the shot has reached a target.
    run.playAttempt();
    run.runFor(1300);
    EXPECT_EQ(s.TutStep, 4);
    EXPECT_EQ(s.TutBubbles[4]->alpha, 1);
    EXPECT_EQ(s.Ball->x, 60);
    EXPECT_NEAR(s.Bottom.Controller.obj->x, 250, 2);
}

// From a point's end to the next attempt every touch phase is ignored, a lift included; and a finger
// held down across the set-up no longer drags the player once play opens again.
TEST(CourseSteps, BetweenAttemptsTouchesDoNothingAndAFingerHeldAcrossTheSetUpLetsGo) {
    for (bool contactHit : {false, true}) {
        SCOPED_TRACE(contactHit ? "gametutorialx" : "gametutorial");
        CourseRun run(contactHit);
        auto& s = run.s();
        run.readIntro();
        run.touch(Phase::Began, 160, 400);  // opens step 3's attempt and stays down
        ASSERT_EQ(s.TutStep, 4);
        run.placeBall(160, -225);  // into the computer's zone: the point is won
        run.frames(3);
        ASSERT_FALSE(s.PlayEnabled);
        const size_t whiffs = run.sounds(6).size();
        const double fingerX = s.Bottom.Finger.obj->x;
        // A second finger's whole touch, and the held finger's moves: none reaches the player.
        run.touch(Phase::Began, 60, 300, 2);
        run.touch(Phase::Moved, 80, 300, 2);
        run.touch(Phase::Ended, 80, 300, 2);
        run.touch(Phase::Moved, 60, 400, 1);
        run.frames(5);
        EXPECT_EQ(run.sounds(6).size(), whiffs) << "a lift swung";
        EXPECT_TRUE(s.Bottom.SwingLock);
        EXPECT_NEAR(s.Bottom.Finger.obj->x, fingerX, 1);
        EXPECT_FALSE(s.TutAttemptFresh);
        EXPECT_EQ(s.TutStep, 4);

        run.runFor(1600);  // the set-up after 1000 ms, then the ball's 500 ms grow-in
        ASSERT_TRUE(s.PlayEnabled);
        const double playerX = s.Bottom.Controller.obj->x;
        run.touch(Phase::Moved, 60, 400, 1);
        run.frames(20);
        EXPECT_NEAR(s.Bottom.Controller.obj->x, playerX, 2) << "the held finger still drags";
        run.touch(Phase::Ended, 60, 400, 1);
        run.frames(20);
        // A new touch drags again.
        run.touch(Phase::Began, playerX, 400, 1);
        for (int i = 1; i <= 10; ++i) run.touch(Phase::Moved, playerX - 10 * i, 400, 1);
        run.frames(10);
        EXPECT_LT(s.Bottom.Controller.obj->x, playerX - 50);
    }
}

// The contact hit's shots leave at 750 in the attempts begun at steps 5 and 6, at 500 otherwise.
TEST(CourseSteps, ContactHitShotSpeedsByStep) {
    CourseRun run(true);
    auto& s = run.s();
    run.readIntro();
    std::vector<double> fastest;
    for (int attempt = 0; attempt < 5; ++attempt) {
        double top = 0;
        run.playAttempt(9, 1, [&] {
            const eng::Point v = s.BallBody.linearVelocity();
            if (v.y < 0) top = std::max(top, std::hypot(v.x, v.y));
        });
        fastest.push_back(top);
        if (s.TutStep == 9) break;
    }
    ASSERT_GE(fastest.size(), 5u);  // the first rally shot ends the course or comes back
    const double expected[] = {500, 500, 750, 750, 500};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(fastest[i], expected[i], 1e-3) << "attempt " << i;
}

TEST(CourseSteps, TheArrowStandsOnTheBallUntilTheRacketTouchesIt) {
    for (bool contactHit : {false, true}) {
        SCOPED_TRACE(contactHit ? "gametutorialx" : "gametutorial");
        CourseRun run(contactHit);
        auto& s = run.s();
        run.readIntro();
        run.playAttempt();
        run.playAttempt();
        run.runFor(1300);
        ASSERT_EQ(s.TutStep, 5);
        EXPECT_EQ(s.TutArrow->alpha, 1);
        EXPECT_EQ(s.TutArrow->rotation, -45);
        EXPECT_EQ(s.TutArrow->x, s.Ball->x);
        EXPECT_EQ(s.TutArrow->y, s.Ball->y);
        EXPECT_EQ(s.Ball->x, 260);
        run.playAttempt();
        EXPECT_EQ(s.TutArrow->alpha, 0);
        run.runFor(1300);
        EXPECT_EQ(s.TutArrow->rotation, 45);
        EXPECT_EQ(s.TutArrow->alpha, 1);
    }
}

TEST(CourseSteps, TheComputerLetsSingleShotsPassAndReturnsFourRallyBalls) {
    CourseRun run(true);
    auto& s = run.s();
    run.readIntro();
    for (int i = 0; i < 4; ++i) run.playAttempt();
    EXPECT_EQ(s.TutRallyCount, -1);
    EXPECT_TRUE(s.AllowHit(2));
    EXPECT_TRUE(run.named("tutorial.return").empty());
    run.runFor(1300);
    ASSERT_EQ(s.TutStep, 7);
    EXPECT_EQ(s.TutRallyCount, 0);
    // A return that passes the player: bubble 8 shows and the rally starts again with a fresh
    // count, the player back at (70, 420).
    run.runFor(600);
    run.touch(Phase::Began, 160, 300);
    run.touch(Phase::Ended, 160, 300);
    s.TutRallyCount = 2;
    s.Ball->x = 300;
    s.BallBody.setLinearVelocity(0, 600);
    run.runFor(1000);
    ASSERT_EQ(run.named("tutorial.lost").size(), 1u);
    run.runFor(1300);
    EXPECT_EQ(s.TutStep, 7);
    EXPECT_EQ(s.TutRallyCount, 0);
    EXPECT_EQ(s.TutBubbles[8]->alpha, 1);
    EXPECT_EQ(s.TutBubbles[7]->alpha, 0);
    EXPECT_NEAR(s.Bottom.Controller.obj->x, 70, 2);
    EXPECT_EQ(s.Ball->x, 240);
    // The rally is played out: never more than four returns in one attempt, and a won point ends it.
    for (int i = 0; i < 6 && s.TutStep != 9; ++i) {
        run.playAttempt();
        EXPECT_LE(s.TutRallyCount, 4);
        run.runFor(1300);
    }
    EXPECT_EQ(s.TutStep, 9);
    EXPECT_FALSE(run.named("tutorial.return").empty());
}

TEST(CourseSteps, BothSparksRunTheirControlTypesTime) {
    for (const auto& [contact, ms] : {std::pair{false, 300.0}, std::pair{true, 400.0}}) {
        CourseRun run(contact);
        for (int side : {1, 2}) {
            const auto& spark = *run.s().HitSparks[side];
            ASSERT_EQ(spark.sequence(), "hit");
            ASSERT_EQ(spark.sequences.size(), 1u);
            EXPECT_EQ(spark.sequences[0].time, ms) << (contact ? "gametutorialx" : "gametutorial") << " side " << side;
        }
    }
}

TEST(CourseSteps, EachAttemptQuietsChannel11BeforeTheBallReappears) {
    CourseRun run(false);
    run.readIntro();
    run.playAttempt();
    run.clearEvents();
    run.runFor(1300);  // the next attempt's set-up
    std::vector<std::string> ch11;
    for (const auto& e : run.events)
        if (e.value("ch", 0) == 11 && (e.value("ev", "") == "stop" || e.value("ev", "") == "sound"))
            ch11.push_back(e.value("ev", "") + " " + e.value("file", ""));
    EXPECT_EQ(ch11, (std::vector<std::string>{"stop ", "sound audio/up.mp3"}));
}

// The glide back after each point and the walk back toward 40 both move the computer's y.
TEST(CourseSteps, TheComputerKeepsItsDepthBetween40And60) {
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "gametutorialx" : "gametutorial");
        CourseRun run(contact);
        auto& s = run.s();
        double lo = 1e9, hi = -1e9;
        auto watch = [&] {
            lo = std::min(lo, s.Top.Opponent.obj->y);
            hi = std::max(hi, s.Top.Opponent.obj->y);
        };
        run.readIntro();
        for (int i = 0; i < 3; ++i) {
            run.playAttempt(9, 1000, watch);
            for (int f = 0; f < 120; ++f) {
                run.frame();
                watch();
            }
        }
        EXPECT_DOUBLE_EQ(lo, 40);
        EXPECT_LE(hi, 60);
        EXPECT_GT(hi, 55);  // it did glide back
    }
}

TEST(CourseSteps, TheBackKeyDoesNothing) {
    CourseRun run(false);
    auto& s = run.s();
    run.runFor(500);
    run.engine.input.queueKey("back", "down");
    run.engine.input.queueKey("back", "up");
    run.frames(30);
    EXPECT_EQ(run.engine.scenes->currentName(), "gametutorial");
    EXPECT_EQ(s.TutStep, 1);
    bool consumed = false;
    for (const auto& e : run.named("key"))
        if (e.value("name", "") == "back") consumed = e.value("consumed", false);
    EXPECT_TRUE(consumed);
}

}  // namespace
