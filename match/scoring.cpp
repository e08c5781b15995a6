// Scoring, the scoreboard and the umpire's calls: not built yet; the hooks do nothing.
#include "match/second_half.h"

namespace match {

void BuildHalfFlash(MatchState&) {}
void BuildBanner(MatchState&) {}
void BuildScorePopup(MatchState&) {}
void BuildScoreboard(MatchState&) {}
void ScorePoint(MatchState&, int) {}

}  // namespace match
