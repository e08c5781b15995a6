#pragma once
// The practice's one player at the bottom: the shared side with the practice's tuning, its touch
// with the course's first-touch step, and the arrow hidden by the racket.
#include "tutorial/practice_state.h"

namespace tutorial {

// Build: the touch pad over the whole screen, the player's bodies at (60, 420) and its sprites.
void BuildPracticePlayer(PracticeState& s);

// Touch listener of the touch pad.
bool OnPracticeTouch(PracticeState& s, const eng::TouchEvent& e);

}  // namespace tutorial
