#pragma once
// The top side's sprites, whoever plays there: OppShadow, OppSlash and OppSprite, drawn from the
// second character sheet and resting at rotation 0; and, where a body other than a steered side
// carries them (the computer), their per-frame steps.
#include <string>

#include "engine/engine.h"

namespace court {

struct CourtState;
struct Side;

// Into CourtGroup in this order, the sprite at (x, y) and its shadow 5 points right and down;
// after the sheets are built.
void BuildTopSprites(CourtState& s, double x, double y);

// A steered top side (a second player) plays with these sprites.
void UseTopSprites(CourtState& s, Side& top);

// Sequence and rotation on the top side's sprite and its shadow together.
void SetOppSequence(CourtState& s, const std::string& name);
void SetOppRotation(CourtState& s, double degrees);

// Frame steps: the lean relaxes toward 0 and the slash follows the sprite; at the end of the frame
// sprite and shadow sit on the carrying body, lifted by the hop when hops is true.
void TopSpritesRelaxAndFollow(CourtState& s);
void PlaceTopSprites(CourtState& s, const eng::ObjectPtr& body, bool hops);

}  // namespace court
