#pragma once
// The point in play: who serves, whose next contact is a return of serve, whether play runs, who
// may hit next, and whether the sides still have to glide back to their spots after a point.
#include <array>

#include "engine/engine.h"

namespace court {

struct PointInPlay {
    int Server = 1;
    // The next contact of the bottom side (ReturnOfServe) or of a steered top side (FirstHit2) is a
    // return of serve.
    bool ReturnOfServe = false, FirstHit2 = false, PlayEnabled = false;

    // The hitting body of each side: [1] the bottom's racket zone, [2] what the scene put at the top.
    // Their `AllowHit` says who may hit next.
    std::array<eng::ObjectPtr, 3> Hitters;
    bool AllowHit(int side) const;
    void SetAllowHit(int side, bool on);

    // Point end.
    bool MoveToStartPosition = false;
};

}  // namespace court
