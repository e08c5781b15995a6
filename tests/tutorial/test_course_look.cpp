// What the course looks like at its steps, drawn as the driver's snapshots draw them: the first
// bubble with Continue, the swipe demonstration with its tap ring, the arrow on the ball and the
// closing bubble. Set SKELVANE_SNAPSHOT_DIR to keep the pictures (in its course/ folder) and look at them.
#include <filesystem>

#include "engine/render.h"
#include "tests/temp_dir.h"
#include "tests/tutorial/practice_fixture.h"

namespace {

using tutorialtest::CourseRun;

TEST(CourseLook, SnapshotsOfTheSteps) {
    const testdir::Private own("course-look");
    const auto out = testdir::snapshotDir(own.path, "course");
    for (bool contactHit : {false, true}) {
        SCOPED_TRACE(contactHit ? "gametutorialx" : "gametutorial");
        CourseRun run(contactHit);
        auto& s = run.s();
        const std::string tag = contactHit ? "x" : "";
        auto shot = [&](const std::string& name) {
            const auto png = out / (name + tag + ".png");
            EXPECT_TRUE(eng::renderSnapshotPng(run.engine, png.string())) << png;
            EXPECT_GT(std::filesystem::file_size(png), 1000u);
        };
        run.runFor(2100);
        shot("1-welcome");
        run.pressContinue();
        run.pressContinue();
        // The release swing's sweep ends in a ring where the finger lifts.
        bool ringSeen = false;
        for (int i = 0; i < 150; ++i) {
            run.frame();
            if (s.TutTapRing && s.TutTapRing->alpha > 0.5 && !ringSeen) {
                ringSeen = true;
                shot("3-ring");
            }
        }
        EXPECT_EQ(ringSeen, !contactHit);
        shot("3-swipe");
        run.playAttempt();
        run.playAttempt();
        run.runFor(1300);
        shot("5-arrow");
        for (int i = 0; i < 12 && s.TutStep != 9; ++i) run.playAttempt();
        run.runFor(1300);
        shot("9-done");
        EXPECT_EQ(s.TutBubbles[9]->alpha, 1);
    }
}

}  // namespace
