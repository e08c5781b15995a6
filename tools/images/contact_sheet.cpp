#include "tools/images/contact_sheet.h"

#include "tools/images/paint.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

bool writeContactSheet(const std::string& assetsDir, const std::vector<std::string>& paths, const std::string& file) {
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
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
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
