// Recording the game and the match progress: for now the scene only hands over to the results.
#include "match/second_half.h"

namespace match {

void LeaveMatchScene(MatchState& s) { s.engine.scenes->gotoScene("continue", eng::Transition::CrossFade); }

}  // namespace match
