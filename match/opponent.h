#pragma once
// The computer's rules that other halves of the scene and the tests reach: its speed, the angle of
// a shot and the adaptive values. The hooks the frame calls are in second_half.h.
#include "match/match_state.h"

namespace match {

// Whole degrees of the direction from b to a, rounded up.
int AngleBetween(double ax, double ay, double bx, double by);

// How far the computer may close in per frame, from the ball's speed (bounds exclusive).
double ApproachStep(double ballSpeed);

// The computer's lateral speed factor for this frame.
double OppSpeed(const MatchState& s);

// The adaptive values move on fixed decimal grids (hundredths and tenths) so repeated steps never
// drift past their bounds: `LiveMod` by 0.05 toward 0.5 or 0, `GameNo` by 0.1 down to 0.
double StepLiveMod(double liveMod, bool playerWon);
double StepGameNo(double gameNo);

// `LiveMod` step of a point and its storage under `DifficultyMod` or `OtherMod`, saved.
void ApplyLiveModStep(MatchState& s, bool playerWon);

// The launch 30 ms after an accepted contact.
void LaunchOppShot(MatchState& s);

// Sequence and rotation on the computer's sprite and its shadow together.
void SetOppSequence(MatchState& s, const std::string& name);
void SetOppRotation(MatchState& s, double degrees);

}  // namespace match
