#pragma once
// Tennis scoring of one game: points, deuce and advantage, the game and match counts, the umpire's
// calls and the streaks of matches won and lost. ScorePoint itself is declared in second_half.h.
#include "match/match_state.h"

namespace match {

// Games needed to win the match: the stored `Roundtime` when it is 1, 2 or 3, else the default 2,
// so a damaged value can never make a match endless.
double MatchLength(const MatchState& s);

// The match is won by the side whose game count now equals the match length.
bool MatchWonBy(const MatchState& s, int side);

// Streaks at a point that ended a match: `MoveUp` / `MoveDown`, the banner on the third in a row
// at the matching difficulty. The box is saved at every game-deciding point.
void UpdateStreaks(MatchState& s);

}  // namespace match
