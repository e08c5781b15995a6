/*
 * Picks a constant tuning column by control type; only the release swing differs by side.
 */
#include "versus/versus_tuning.h"

namespace versus {

const court::SideTuning& VersusTuning(court::ControlType control, int side) {
    if (control == court::ControlType::ContactHit) return kContactHitPlayer;
    return side == 2 ? kReleaseSwingPlayer2 : kReleaseSwingPlayer1;
}

}  // namespace versus
