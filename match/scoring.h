#pragma once
// Tennis scoring of one game: points, deuce and advantage, the game and match counts, the umpire's
// calls and the streaks of matches won and lost. ScorePoint itself is declared in second_half.h.
#include "match/match_state.h"

namespace match {

// Games needed to win the match (the shell's one rule for every screen).
double MatchLength(const MatchState& s);

// The match is won by the side whose game count now equals the match length.
bool MatchWonBy(const MatchState& s, int side);

// Streaks at a point that ended a match: `MoveUp` / `MoveDown`, the banner on the third in a row
// at the matching difficulty. The box is saved at every game-deciding point.
void UpdateStreaks(MatchState& s);

}  // namespace match
