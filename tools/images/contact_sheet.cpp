/*
 * Builds two kinds of preview image by reading finished PNG files back from disk and placing them
 * on a grid over a coloured ground. Each function sizes its grid from the number of entries, draws
 * the cells row by row with a text strip under the pictures, and writes the result to one PNG. A
 * picture that can't be loaded leaves a gap above its label and doesn't affect the return value,
 * which reports only whether the final write succeeded.
 */
#include "tools/images/contact_sheet.h"

#include "tools/images/paint.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

bool writeContactSheet(const std::string& assetsDir, const std::vector<std::string>& paths, const std::string& file) {
    // The factor 1.3 favours columns over rows: 10 paths give ceil(sqrt(13)) = 4 columns and 3
    // rows. The minimum of one column keeps the division below valid for an empty list.
    const int cell = 150, label = 22, columns = std::max(1, int(std::ceil(std::sqrt(double(paths.size()) * 1.3))));
    const int rows = (int(paths.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(sheet);
    setColor(cr, Rgb(0.33, 0.62, 0.36));
    cairo_paint(cr);
    for (size_t i = 0; i < paths.size(); ++i) {
        int x = int(i % size_t(columns)) * cell, y = int(i / size_t(columns)) * (cell + label);
        // A checker behind each thumbnail shows where images are transparent.
        for (int cy = 0; cy < cell; cy += 15)
            for (int cx = 0; cx < cell; cx += 15) {
                cairo_rectangle(cr, x + cx, y + cy, 15, 15);
                setColor(cr, ((cx + cy) / 15) % 2 ? Rgb(0.55, 0.55, 0.6) : Rgb(0.45, 0.45, 0.5));
                cairo_fill(cr);
            }
        cairo_surface_t* img = cairo_image_surface_create_from_png((assetsDir + "/" + paths[i]).c_str());
        // On failure cairo hands back a surface in an error state, not null, so the status must be
        // tested before its size is used, while the destroy below is right in both cases.
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
            // The smaller ratio fits the whole image with at least 3 pixels free on each side. A
            // 300 x 150 image gets 0.48 and covers 144 x 72; small images are enlarged, as nothing
            // caps the scale at 1.
            double s = std::min((cell - 6) / w, (cell - 6) / h);
            cairo_save(cr);
            cairo_translate(cr, x + (cell - w * s) / 2, y + (cell - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(img);
        std::string name = paths[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (name.rfind("images/", 0) == 0) name = name.substr(7);
        TextStyle st;
        st.size = 12;
        st.bold = false;
        drawText(cr, name, x + 2, y + cell, cell - 4, label, st);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace imagegen

namespace imagegen {

namespace {

// Paints the top-left frame (fw x fh pixels) of a sheet into a box of side `box` at (x, y),
// turned by `turns` half turns about its centre, as the court draws the near player.
void paintFirstFrame(cairo_t* cr, cairo_surface_t* img, double fw, double fh, double x, double y, double box,
                     int turns) {
    double s = std::min(box / fw, box / fh);
    cairo_save(cr);
    // Cairo applies these to the drawing in reverse: the frame, centred on the origin, is scaled,
    // then turned, then moved to the middle of the box.
    cairo_translate(cr, x + box / 2, y + box / 2);
    cairo_rotate(cr, turns * M_PI);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, -fw / 2, -fh / 2, fw, fh);
    // The source is the whole sheet, so without this clip the neighbouring frames would be painted
    // too.
    cairo_clip(cr);
    cairo_set_source_surface(cr, img, -fw / 2, -fh / 2);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

bool writeCharacterSheet(const std::string& assetsDir, int characters, const std::string& file) {
    const int box = 120, label = 18, perRow = 5, cellW = box * 3 + 12, cellH = box + label;
    const int rows = (characters + perRow - 1) / perRow;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, perRow * cellW, rows * cellH);
    cairo_t* cr = cairo_create(sheet);
    setColor(cr, Rgb(0, 0.55, 1));  // a court blue, as the sprites are seen in play
    cairo_paint(cr);
    for (int n = 1; n <= characters; ++n) {
        // Numbering starts at 1 but the grid at 0: character 7 lands in column 1, row 1, at x =
        // 378, y = 138.
        double x = ((n - 1) % perRow) * cellW + 6, y = ((n - 1) / perRow) * cellH;
        std::string id = std::to_string(n);
        cairo_surface_t* top = cairo_image_surface_create_from_png((assetsDir + "/images/player" + id + ".png").c_str());
        cairo_surface_t* front = cairo_image_surface_create_from_png((assetsDir + "/images/dance" + id + ".png").c_str());
        if (cairo_surface_status(top) == CAIRO_STATUS_SUCCESS) {
            paintFirstFrame(cr, top, 400, 400, x, y, box, 0);
            paintFirstFrame(cr, top, 400, 400, x + box, y, box, 1);
        }
        if (cairo_surface_status(front) == CAIRO_STATUS_SUCCESS) paintFirstFrame(cr, front, 400, 260, x + 2 * box, y, box, 0);
        cairo_surface_destroy(top);
        cairo_surface_destroy(front);
        TextStyle st;
        st.size = 13;
        st.bold = true;
        drawText(cr, "player" + id + "   at 0 / at 180 / dance" + id, x, y + box, 3 * box, label, st);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace imagegen
