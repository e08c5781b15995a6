#pragma once
// The top side's look, whoever plays there: its shadow, slash and sprite, drawn from the second
// character sheet and resting at rotation 0; and, where a body other than a steered side carries
// them (the computer), their per-frame steps.
#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

struct HitLook;
struct SideLook;

// Into CourtGroup in this order, the sprite at (x, y) and its shadow 5 points right and down;
// after the sheets are built.
void BuildTopSprites(CourtContext& c, const HitLook& look, SideLook& top, double x, double y);
// Frame steps: the lean relaxes toward 0 and the slash follows the sprite; at the end of the frame
// sprite and shadow sit on the carrying body, lifted by the hop when hops is true.
void TopSpritesRelaxAndFollow(SideLook& top);
void PlaceTopSprites(const HitLook& look, SideLook& top, const eng::ObjectPtr& body, bool hops);

}  // namespace court
