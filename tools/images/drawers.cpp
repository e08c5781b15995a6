/*
 * Resolves label texts, holds the one table that maps names to drawing functions, and walks sprite
 * sheets frame by frame. The fitted walk first measures every frame off screen, then hands the
 * real drawing to the plain walk with a common scale.
 */
#include "tools/images/drawers.h"

#include <algorithm>

namespace imagegen {

std::string Job::word(const std::string& key) const {
    if (!texts.contains(key)) return key;
    const auto& row = texts.at(key);
    if (!spec.language.empty() && row.contains(spec.language)) return row.at(spec.language).get<std::string>();
    if (row.contains("EN")) return row.at("EN").get<std::string>();
    return key;
}

const DrawerTable& drawers() {
    // Built on the first call and shared by later ones, so each group of drawers registers once.
    static const DrawerTable table = [] {
        DrawerTable t;
        addCharacterDrawers(t);
        addCourtDrawers(t);
        addScoreDrawers(t);
        addMenuDrawers(t);
        addWordDrawers(t);
        addAppIconDrawers(t);
        return t;
    }();
    return table;
}

void forEachFrame(cairo_t* cr, const SheetLayout& s, const std::function<void(int frame)>& draw) {
    for (int f = 0; f < s.frames; ++f) {
        // Cells fill row by row from index 0, while the callback counts from 1: with 4 columns,
        // index 5 is column 1, row 1 and is drawn as frame 6.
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

// The callback runs twice per frame, so it must draw the same thing both times; a random generator
// carried over between calls would make the measured bounds wrong.
void forEachFrameFitted(cairo_t* cr, const SheetLayout& s, double anchorX, double anchorY, double margin,
                        const std::function<void(cairo_t* cr, int frame)>& draw) {
    double minX = anchorX, minY = anchorY, maxX = anchorX, maxY = anchorY;
    for (int f = 1; f <= s.frames; ++f) {
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* rc = cairo_create(rec);
        draw(rc, f);
        cairo_destroy(rc);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        cairo_surface_destroy(rec);
        // A blank frame has no ink, and its empty extents must not stretch the bounds.
        if (w <= 0 || h <= 0) continue;
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + w);
        maxY = std::max(maxY, y + h);
    }
    // The largest scale (at most 1) that keeps every side inside the margin.
    double scale = 1;
    auto limit = [&](double room, double reach) {
        // With 40 units of room and a reach of 50 the scale drops to 0.8; the tightest side over
        // all frames decides.
        if (reach > room && reach > 0) scale = std::min(scale, std::max(room, 0.0) / reach);
    };
    limit(anchorX - margin, anchorX - minX);
    limit(s.frameWidth - margin - anchorX, maxX - anchorX);
    limit(anchorY - margin, anchorY - minY);
    limit(s.frameHeight - margin - anchorY, maxY - anchorY);
    forEachFrame(cr, s, [&](int frame) {
        // Scaling about the anchor keeps that point fixed in every cell, so the figure neither
        // shifts nor changes size between frames.
        cairo_translate(cr, anchorX, anchorY);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -anchorX, -anchorY);
        draw(cr, frame);
    });
}

}  // namespace imagegen
