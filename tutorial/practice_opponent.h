#pragma once
// The practice's computer at the top: it runs toward every ball that comes its way, lets the single
// shots pass, and in the rally returns at most four balls with the court's aimed return.
#include "tutorial/practice_state.h"

namespace tutorial {

// Build, right after the player's sprites: the body "opp" at (160, 60) and the top sprites.
void BuildPracticeOpponent(PracticeState& s);

// Frame step: the run animation, the sideways step of 8 points toward the ball, and the walk back
// toward y 40.
void PracticeOpponentFrame(PracticeState& s);

// Ball + "opp" began while the ball is available: counted and returned only during a rally.
void OnPracticeOpponentContact(PracticeState& s);

}  // namespace tutorial
