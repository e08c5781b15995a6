#pragma once
// The court's look: the style table, the per-match style rotation, the backdrop with its pattern,
// the court shapes and the stadium over everything.
#include <array>

#include "match/match_state.h"

namespace match {

inline constexpr int kCourtStyleCount = 14;

// Rows 1..14; row 0 is unused so the stored `Court` indexes directly.
const std::array<CourtStyle, kCourtStyleCount + 1>& CourtStyles();

// The style for a stored `Court`; anything outside 1..14 falls back to style 1.
const CourtStyle& CourtStyleFor(int court);

// The court style of the match: in the first game an absent or malformed value becomes 1 and any
// other advances by one, 14 wrapping to 1; later games keep it. Fractions are dropped first.
int NextCourt(const eng::Value& stored, double round);

// Reads, advances (at `Round` 1), stores and saves `Court`; sets s.Court.
void RotateCourt(MatchState& s);

// Into CourtGroup, bottom first: Backdrop [1] and [2], CourtShapes [1] to [3].
void BuildBackdropAndShapes(MatchState& s);
// The stadium image, the top child of CourtGroup.
void BuildStadium(MatchState& s);

}  // namespace match
