// The end of a point and the serve: not built yet; a point zone reached by the ball does nothing.
#include "match/second_half.h"

namespace match {

void StartPositionStep(MatchState&) {}
void ServeWalkStep(MatchState&) {}
void OnPlayerPoint(MatchState&) {}
void OnOpponentPoint(MatchState&) {}

}  // namespace match
