#pragma once
// Each player steers with his own half of the screen: a finger belongs to the half it came down on.
#include "engine/input.h"
#include "versus/versus_state.h"

namespace versus {

// The side whose half holds the screen point's y: the line y 240 belongs to the bottom half.
int HalfAt(double y);

// Touch listener of the pad of side 1 (TouchPad) or 2 (Player2TouchPad). Never consumes a touch,
// so the start screen's characters beneath hear it too.
bool OnPadTouch(VersusState& s, int pad, const eng::TouchEvent& e);

// Registers both pads' listeners.
void ListenToPads(VersusState& s);

}  // namespace versus
