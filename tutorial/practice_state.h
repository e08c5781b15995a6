#pragma once
// Everything one run of the practice course holds: the shared court with one player and the
// computer, and the course's own progress and guides. The struct lives exactly as long as the scene.
#include <array>
#include <memory>

#include "court/aimed_return.h"
#include "court/court_state.h"
#include "tutorial/practice_tuning.h"

namespace tutorial {

using ControlType = court::ControlType;

struct PracticeState : court::CourtState {
    PracticeState(game::Game& g, ControlType c) : court::CourtState(g, c), Tuning(PracticeTuningFor(c)) {
        armHardReturn = [this] { Top.opHitHard = true; };
    }

    // The column of the course's tuning table for this control type.
    const PracticeTuning& Tuning;

    // The computer plays the top side.
    court::ComputerSide Top;

    // The course's progress: 1 and 2 are read, 3 to 6 are one shot each, 7 the rally, 9 the end.
    // There is no step 8: bubble 8 is the one shown after a lost point.
    int TutStep = 1;
    bool TutAttemptFresh = true;  // the next court touch opens the attempt
    double TutShotSpeed = 500;    // contact hit: the speed of this attempt's shots
    int TutRallyCount = -1;       // -1 before the rally: the computer lets every ball pass

    // The demonstrating finger and the one handle through which its running motion is stopped.
    struct Finger {
        std::shared_ptr<eng::Image> image;
        eng::Handle motion;
    } TutFinger;
    std::array<std::shared_ptr<eng::Image>, 10> TutBubbles;  // [1]..[9]
    std::shared_ptr<eng::Image> TutArrow, TutTapRing, TutContinueButton;

    bool leftScene = false;  // LeaveMatchScene has run
};

}  // namespace tutorial
