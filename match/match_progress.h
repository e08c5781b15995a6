#pragma once
// The progress of the mode that started a match, written when the match ends: the tournament
// bracket and the arcade ladder. A record that is absent or malformed is left alone.
#include "engine/random.h"
#include "engine/store.h"

namespace match {

// Stage lists hold 16, 8, 4 and 2 entries for stages 1 to 4.
int StageSize(int stage);

// The stored stage list under "Tournament" + stage as character numbers; empty when it is absent,
// has the wrong length or holds anything but whole numbers.
std::vector<int> ReadStage(const eng::Box& box, int stage);

// The current stage 1..4, or 0 when `Tournament` is absent or out of range.
int CurrentStage(const eng::Box& box);

// The next stage after the player's match: the winner first, one of each further pair at random.
// Stores `CurTournament`, the next list and `Tournament`. False (nothing written) on a bad record.
bool AdvanceTournament(eng::Box& box, eng::Random& random, bool playerWon);
// After a defeat: every remaining stage decided at random, then `Tournament` 5.
void PlayOutTournament(eng::Box& box, eng::Random& random);
// `Arcade` + 1. False (nothing written) when `Arcade` is not a level 1 to 6.
bool AdvanceArcade(eng::Box& box);

}  // namespace match
