#pragma once
// Power-ups of arcade matches; the hooks the frame calls are in second_half.h.
#include "match/match_state.h"

namespace match {

void SpawnBonus(MatchState& s);   // a tick of the spawn timer
void WobbleBonus(MatchState& s);  // one step of the newest power-up's life

}  // namespace match
