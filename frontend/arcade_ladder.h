#pragma once
// The arcade ladder as the arcade screen reads and builds it.
#include <array>
#include <optional>

#include "frontend/ladder_layout.h"
#include "shell/game.h"

namespace game {

struct ArcadeLadder {
    int level = 1;                           // 1..6, or 7 once complete
    std::array<int, kLadderSize> entries{};  // five opponents, then the boss
};

// The stored ladder; nothing when `Arcade` is absent, or when the record is damaged (a level that
// is not 1..7, a list without exactly six whole numbers 1..30).
std::optional<ArcadeLadder> ReadArcadeLadder(const eng::Box& box);

// A fresh ladder at level 1: `CharacterPlay` chosen, five distinct opponents of 1..20 other than
// the player, then the boss: the lowest-numbered locked character of 21..30, or a random one of
// them once all are unlocked. Stored and saved.
ArcadeLadder BuildArcadeLadder(Game& game);

}  // namespace game
