#pragma once
// The end of a point in the single-player match and the serve that follows: the loser of the point
// serves, the computer walking into the ball for its own serve, or the game ends.
#include "match/match_state.h"

namespace match {

// The tennis count of the point with what this scene keeps of it: the computer's adaptive speed
// before the count, the streaks after a point that ends the match.
void ScorePoint(MatchState& s, int side);

// Ball + "target1" (the player's point) and ball + "target2" (the computer's).
void OnPlayerPoint(MatchState& s);
void OnOpponentPoint(MatchState& s);

// Frame step: the computer walks into the ball to serve.
void ServeWalkStep(MatchState& s);

void ServeToOpponent(MatchState& s);
void ResumeAfterPlayerPoint(MatchState& s);
void ServeToPlayer(MatchState& s);
void ResumeAfterOppPoint(MatchState& s);

}  // namespace match
