#pragma once
// What the player sees of the score: the half flashes, the score pop-up, the side scoreboard and
// the streak banner.
#include "match/match_state.h"

namespace match {

// A side's point cells: 0..3 for 0, 15, 30, 40, or the advantage.
inline constexpr int kAdvantageCells = -1;
void ShowPointCells(MatchState& s, int side, int score);

// The pop-up's images for the next spin: none of them shown, then the ones given.
void ShowPopupImages(MatchState& s, std::initializer_list<std::shared_ptr<eng::Image>> images);

// The pop-up spins in and out, stored with the scene's transitions.
void SpinPopup(MatchState& s);

// The half of the side that won the point lights up.
void FlashHalf(MatchState& s, int side);

// The banner with a text slides in from both sides.
void ShowBanner(MatchState& s, const std::string& text);

}  // namespace match
