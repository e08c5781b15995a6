#include "frontend/ladder_layout.h"

namespace frontend {

namespace {

LadderPlace bottomSlot(int slot, double alpha) {
    LadderPlace p;
    p.x = 60.0 * slot - 18;
    p.faceY = 367;
    p.textY = 397;
    p.alpha = alpha;
    return p;
}

}  // namespace

std::array<LadderPlace, kLadderSize> LadderPlaces(int level) {
    std::array<LadderPlace, kLadderSize> places;
    if (level >= kLadderComplete) {
        // The five beaten opponents in their own slots; the boss is the one dancing above them.
        for (int k = 1; k <= kLadderSize; ++k) places[k - 1] = bottomSlot(k, 0.5);
        places[kLadderSize - 1].visible = false;
        return places;
    }
    int slot = 0;
    for (int k = 1; k <= kLadderSize; ++k) {
        if (k == level) {
            LadderPlace& p = places[k - 1];
            p.x = 250;
            p.faceY = 170;
            p.textY = 230;
            p.facesPlayer = true;
            continue;
        }
        places[k - 1] = bottomSlot(++slot, k < level ? 0.5 : 1);
    }
    return places;
}

}  // namespace frontend
