/*
 * Keeps the right to hit as 1 or 0 on the hitter object itself, so a new object in Hitters does
 * not inherit it.
 */
#include "court/point_in_play.h"

#include "court/court_context.h"

namespace court {

bool PointInPlay::AllowHit(int side) const { return side >= 1 && side <= 2 && FieldFlag(Hitters[side], "AllowHit"); }

void PointInPlay::SetAllowHit(int side, bool on) {
    if (side >= 1 && side <= 2 && Hitters[side]) Hitters[side]->fields["AllowHit"] = on ? 1 : 0;
}

}  // namespace court
