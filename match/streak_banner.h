#pragma once
// The streaks of matches won and lost, and the banner that greets the third in a row.
#include <string>

#include "match/match_state.h"

namespace match {

// The banner bar and its text, off the court until a streak; after the computer's sprites.
void BuildBanner(MatchState& s);

// The banner with a text slides in from both sides.
void ShowBanner(MatchState& s, const std::string& text);

// Streaks at a point that ended a match: `MoveUp` / `MoveDown`, the banner on the third in a row
// at the matching difficulty. The box is saved at every game-deciding point.
void UpdateStreaks(MatchState& s);

}  // namespace match
