#pragma once
// The serve after a point: placed by the loser of the point, grown in, then live again.
#include "match/match_state.h"

namespace match {

void ServeToOpponent(MatchState& s);
void ResumeAfterPlayerPoint(MatchState& s);
void ServeToPlayer(MatchState& s);
void ResumeAfterOppPoint(MatchState& s);

}  // namespace match
