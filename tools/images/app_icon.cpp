// The game's desktop icon: a tennis ball crossing a court-green tile, the same ball as in play.
#include "tools/images/drawers.h"

namespace imagegen {

namespace {

void appIcon(cairo_t* cr, const Job& job) {
    const double s = job.w(), m = s * 0.04;
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, s * 0.2);
    fillVerticalStroked(cr, m, s - m, Rgb::hex(0x3FA34D), Rgb::hex(0x1F6B32), Rgb::hex(0x124022), s * 0.02);
    // The service line and the centre line, cut off by the tile's rounded edge.
    cairo_save(cr);
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, s * 0.2);
    cairo_clip(cr);
    cairo_set_line_width(cr, s * 0.035);
    setColor(cr, Rgb(1, 1, 1, 0.9));
    cairo_move_to(cr, 0, s * 0.62);
    cairo_line_to(cr, s, s * 0.62);
    cairo_move_to(cr, s * 0.5, s * 0.62);
    cairo_line_to(cr, s * 0.5, s);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The ball, drawn by the ball's own drawer at 60 % of the tile.
    ImageSpec ball;
    ball.path = "icon/ball";
    ball.width = ball.height = static_cast<int>(s * 0.6);
    ball.value = "1";
    cairo_save(cr);
    cairo_translate(cr, s * 0.2, s * 0.12);
    drawers().at("ball")(cr, Job{ball, job.texts});
    cairo_restore(cr);
}

}  // namespace

void addAppIconDrawers(DrawerTable& t) { t["app_icon"] = appIcon; }

}  // namespace imagegen
