// Registers the character drawers: court sheet, dance sheet and face badge per character number.
#include "tools/images/character_art.h"
#include "tools/images/drawers.h"

namespace imagegen {

void addCharacterDrawers(DrawerTable& t) {
    t["player_sheet"] = [](cairo_t* cr, const Job& job) { drawPlayerSheet(cr, lookOf(job.spec.character), job.spec.sheet); };
    t["dance_sheet"] = [](cairo_t* cr, const Job& job) { drawDanceSheet(cr, lookOf(job.spec.character), job.spec.sheet); };
    t["face"] = [](cairo_t* cr, const Job& job) { drawFace(cr, lookOf(job.spec.character), job.w()); };
}

}  // namespace imagegen
