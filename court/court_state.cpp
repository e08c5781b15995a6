/*
 * Reads and writes the AllowHit field of a side's hitter; sides other than 1 and 2 read false and
 * write nothing.
 */
#include "court/court_state.h"

namespace court {

bool CourtState::AllowHit(int side) const { return side >= 1 && side <= 2 && FieldFlag(Hitters[side], "AllowHit"); }

void CourtState::SetAllowHit(int side, bool on) {
    if (side >= 1 && side <= 2 && Hitters[side]) Hitters[side]->fields["AllowHit"] = on ? 1 : 0;
}

}  // namespace court
