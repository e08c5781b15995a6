#pragma once
// The two records a mode keeps across its matches: the arcade ladder and the tournament bracket.
// The arcade and tournament screens create and read them; the match scene advances them at a
// match end. A record that is absent or malformed reads as absent, so the screen builds a new one.
#include <array>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/store.h"
#include "shell/game.h"

namespace game {

// `Arcade` and `ArcadePlayers`.
struct ArcadeLadder {
    int level = 1;                 // the level to play, 1..6, or 7 once the ladder is complete
    std::array<int, 6> players{};  // the opponents of levels 1..5, then the boss
};

// The stored ladder; nothing when `Arcade` is not a whole 1..7 or `ArcadePlayers` does not hold
// six characters 1..30.
std::optional<ArcadeLadder> ReadArcadeLadder(const eng::Box& box);

// A new ladder at level 1: `ChoosePlayCharacter`, five distinct opponents drawn from 1..20 other
// than the player, then the boss: the lowest-numbered locked character of 21..30, or a random one
// of 21..30 when all are unlocked. Stores `ArcadePlayers` and `Arcade` 1, saved.
ArcadeLadder BuildArcadeLadder(Game& game);

// `Arcade` + 1 at the end of every arcade match. False (nothing written) when `Arcade` is not a
// level 1 to 6.
bool AdvanceArcade(eng::Box& box);

// `Tournament` and `Tournament1`..`Tournament5`.
struct TournamentBracket {
    int stage = 1;                         // 1..4 for the round of 16 to the final, 5 once over
    std::vector<std::vector<int>> stages;  // the lists of stages 1..stage: 16, 8, 4, 2, 1 entries
};

// Stage lists hold 16, 8, 4, 2 and 1 entries for stages 1 to 5; 0 for any other stage.
int StageSize(int stage);

// The stored list of a stage as character numbers; empty when it is absent, has the wrong length
// or holds anything but whole numbers 1..30.
std::vector<int> ReadStage(const eng::Box& box, int stage);

// The current stage 1..4, or 0 when `Tournament` is absent, 5 or out of range.
int CurrentStage(const eng::Box& box);

// The stored bracket; nothing when `Tournament` is not a whole 1..5 or a list up to that stage
// is malformed.
std::optional<TournamentBracket> ReadTournament(const eng::Box& box);

// A new draw at stage 1: `ChoosePlayCharacter`, then the player first and fifteen characters
// drawn from the other 29 of 1..30, locked ones included. Stores `Tournament1` and `Tournament` 1,
// saved.
TournamentBracket DrawTournament(Game& game);

// The next stage after the player's match: the winner first, one of each further pair at random.
// Stores `CurTournament`, the next list and `Tournament`. False (nothing written) on a bad record.
bool AdvanceTournament(eng::Box& box, eng::Random& random, bool playerWon);

// After a defeat: every remaining stage decided at random, then `Tournament` 5.
void PlayOutTournament(eng::Box& box, eng::Random& random);

}  // namespace game
