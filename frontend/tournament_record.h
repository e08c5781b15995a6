#pragma once
// The tournament record as the tournament screen reads and draws it.
#include <array>
#include <optional>
#include <vector>

#include "shell/game.h"

namespace game {

struct TournamentBracket {
    int stage = 1;                             // 1..4, or 5 once over
    std::array<std::vector<int>, 5> stages{};  // the lists of stages 1 to 5; only those up to `stage` are read
};

// The stored tournament; nothing when `Tournament` is absent, or when the record is damaged (a
// stage that is not 1..5, a list up to it without its 16, 8, 4, 2 or 1 whole numbers 1..30).
std::optional<TournamentBracket> ReadTournament(const eng::Box& box);

// A new draw at stage 1: `CharacterPlay` chosen, the player first, then fifteen distinct others
// of 1..30 in draw order. Stored and saved.
TournamentBracket DrawTournament(Game& game);

}  // namespace game
