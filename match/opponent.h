#pragma once
// The computer opponent of the single-player match: its body and sprites, the tracking of the
// ball, its speed and the adaptive values that follow the player's results. Its aimed return is
// the court's (court/aimed_return.h).
#include "match/match_state.h"

namespace match {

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

// Build: the body and sprites, after the player's sprites; `LiveMod` and where it is saved,
// before the first frame.
void BuildOpponent(MatchState& s);
void StartLiveMod(MatchState& s);

// Frame step: the approach, speed, tracking, advance and retreat.
void OpponentFrame(MatchState& s);

// Ball + "opp" began while the ball is available: the aimed return when the computer may hit.
void OnOpponentContact(MatchState& s);

}  // namespace match
