#pragma once
// The character carousel: a strip of 31 slots (the random slot and the 30 characters) dragged
// with the finger, gliding on with friction and snapping to the nearest slot. Settling on an
// unlocked character chooses it; a locked one offers its unlock for coins.
#include "frontend/menu_state.h"

namespace frontend {

// Builds the panel's contents at the stored `Character` and registers `GlideStep`.
void BuildCarousel(MenuState& m);

// The strip back on the stored `Character` with its looks, as the panel opens.
void ResetCarousel(MenuState& m);

}  // namespace frontend
