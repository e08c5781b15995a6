#pragma once
// Character artwork: the court sheet seen from above, the front-view dance sheet and the face.
#include "tools/images/inventory.h"
#include "tools/images/looks.h"

namespace imagegen {

void drawPlayerSheet(cairo_t* cr, const Look& look, const SheetLayout& layout);
void drawDanceSheet(cairo_t* cr, const Look& look, const SheetLayout& layout);
// The head seen from above, centred on (0, 0) with radius r, the front towards +y.
void drawHeadTop(cairo_t* cr, const Look& look, double r);
// The dark outline drawn round a colour area of a character.
inline Rgb outlineOf(const Rgb& c) { return c.darker(0.55).withAlpha(1); }
// A round portrait badge filling a size x size square.
void drawFace(cairo_t* cr, const Look& look, double size);
// The front-view head alone, centred on (0, 0) with radius r (used by the badge and the logo art).
void drawHeadFront(cairo_t* cr, const Look& look, double r);

}  // namespace imagegen
