/*
 * Picks the tuning column by reference to a constant, so PracticeState can hold on to it.
 */
#include "tutorial/practice_tuning.h"

namespace tutorial {

const PracticeTuning& PracticeTuningFor(court::ControlType control) {
    return control == court::ControlType::ReleaseSwing ? kPracticeReleaseSwing : kPracticeContactHit;
}

}  // namespace tutorial
