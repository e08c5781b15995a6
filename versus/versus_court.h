#pragma once
// The two-player court: the two touch halves and both players' bodies and sprites.
#include "court/side.h"
#include "versus/versus_state.h"

namespace versus {

// The start spots of the two players.
inline constexpr double kBottomStartY = 420, kTopStartY = 60;

// TouchPad and player 1's bodies, then Player2TouchPad and player 2's bodies.
void BuildTouchPadsAndBodies(VersusState& s);

// The sheets, both sparks and both players' sprites with shadows and slashes.
void BuildPlayerSprites(VersusState& s);

// The side whose number is given (1 bottom, 2 top).
court::Side& SideOf(VersusState& s, int side);

}  // namespace versus
