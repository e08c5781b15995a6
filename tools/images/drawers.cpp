#include "tools/images/drawers.h"

namespace imagegen {

std::string Job::word(const std::string& key) const {
    if (!texts.contains(key)) return key;
    const auto& row = texts.at(key);
    if (!spec.language.empty() && row.contains(spec.language)) return row.at(spec.language).get<std::string>();
    if (row.contains("EN")) return row.at("EN").get<std::string>();
    return key;
}

const DrawerTable& drawers() {
    static const DrawerTable table = [] {
        DrawerTable t;
        addCharacterDrawers(t);
        addCourtDrawers(t);
        addScoreDrawers(t);
        addMenuDrawers(t);
        addWordDrawers(t);
        return t;
    }();
    return table;
}

void forEachFrame(cairo_t* cr, const SheetLayout& s, const std::function<void(int frame)>& draw) {
    for (int f = 0; f < s.frames; ++f) {
        int col = f % s.columns, row = f / s.columns;
        cairo_save(cr);
        cairo_translate(cr, col * s.frameWidth, row * s.frameHeight);
        cairo_rectangle(cr, 0, 0, s.frameWidth, s.frameHeight);
        cairo_clip(cr);
        cairo_new_path(cr);
        draw(f + 1);
        cairo_restore(cr);
    }
}

}  // namespace imagegen
