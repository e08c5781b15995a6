#pragma once
// Character artwork: the court sheet seen from above, the front-view dance sheet and the face.
#include "tools/images/inventory.h"
#include "tools/images/looks.h"

namespace imagegen {

void drawPlayerSheet(cairo_t* cr, const Look& look, const SheetLayout& layout);
void drawDanceSheet(cairo_t* cr, const Look& look, const SheetLayout& layout);
// A round portrait badge filling a size x size square.
void drawFace(cairo_t* cr, const Look& look, double size);
// The front-view head alone, centred on (0, 0) with radius r (used by the badge and the logo art).
void drawHeadFront(cairo_t* cr, const Look& look, double r);

}  // namespace imagegen
