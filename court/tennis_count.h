#pragma once
// Tennis scoring of one game: points, deuce and advantage, the game and match counts and the
// umpire's calls. It writes nothing to the store: what a scene keeps of a point is its own.
#include <array>

#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

struct ScoreDisplay;

// The count of the game in play.
struct TennisCount {
    std::array<int, 3> Points{0, 0, 0};  // [1] bottom side, [2] top side
    bool DeucePhase = false, GameDecided = false;
};

// Games needed to win the match (the shell's one rule for every screen).
double MatchLength(const CourtContext& c);

// The match is won by the side whose game count now equals the match length.
bool MatchWonBy(const CourtContext& c, int side);

// The side (1 bottom, 2 top) has won the point, already counted in `Points`: the half flash, the
// pop-up, the cells, the game and match counts and the umpire's calls on channel 3.
void ScorePoint(CourtContext& c, ScoreDisplay& d, TennisCount& n, int side);

}  // namespace court
