#pragma once
// The end of a game of the single-player match: the points for the results screen, the next
// game's number or, at the end of a match, the progress of the mode that started it.
#include "match/match_state.h"

namespace match {

// 1500 ms after EndGame; once only, then the results screen.
void LeaveMatchScene(MatchState& s);

}  // namespace match
