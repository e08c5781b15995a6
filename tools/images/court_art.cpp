// The court and its furniture: balls, fill patterns, lines, stadium, walls, effects, power-ups.
#include "tools/images/drawers.h"
#include "tools/images/icons.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;

// Three balls of the bright yellow-green family, each with a dark rim so it stands out on every
// court colour, the orange and the lime ones included.
void ball(cairo_t* cr, const Job& job) {
    double s = job.w(), c = s / 2, r = s * 0.41;
    int kind = job.spec.value.empty() ? 1 : job.spec.value[0] - '0';
    Rgb base = kind == 1 ? Rgb::hex(0xD4F03A) : kind == 2 ? Rgb::hex(0xEEF23A) : Rgb::hex(0xB6EE3A);
    circle(cr, c, c, r);
    fillRadial(cr, c - r * 0.35, c - r * 0.4, r * 1.5, base.lighter(0.55), base.darker(0.25));
    // Felt speckle.
    Rng rng = job.rng();
    cairo_save(cr);
    circle(cr, c, c, r);
    cairo_clip(cr);
    for (int i = 0; i < 160; ++i) {
        double a = rng.uniform(0, 2 * kPi), d = std::sqrt(rng.uniform()) * r;
        circle(cr, c + std::cos(a) * d, c + std::sin(a) * d, s * 0.006);
        setColor(cr, Rgb(1, 1, 1, 0.25));
        cairo_fill(cr);
    }
    // The two seams.
    cairo_set_line_width(cr, s * 0.045);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, Rgb(1, 1, 1, 0.95));
    ballSeams(cr, c, c, r);
    cairo_restore(cr);
    ellipse(cr, c - r * 0.35, c - r * 0.45, r * 0.3, r * 0.18);
    setColor(cr, Rgb(1, 1, 1, 0.45));
    cairo_fill(cr);
    // A dark rim and a white one round it: the ball stands out on every court, the lime ones too.
    circle(cr, c, c, r + s * 0.05);
    cairo_set_line_width(cr, s * 0.04);
    setColor(cr, Rgb(1, 1, 1, 0.95));
    cairo_stroke(cr);
    circle(cr, c, c, r);
    cairo_set_line_width(cr, s * 0.065);
    setColor(cr, Rgb::hex(0x1F2A0C));
    cairo_stroke(cr);
}

void ballShadow(cairo_t* cr, const Job& job) {
    paintRadialGlow(cr, job.w() / 2, {{0, Rgb(0, 0, 0, 0.45)}, {0.55, Rgb(0, 0, 0, 0.3)}, {1, Rgb(0, 0, 0, 0)}});
}

// Seamless white patterns; every period divides the tile so the edges meet.
void fillPattern(cairo_t* cr, const Job& job) {
    double s = job.w();
    int kind = std::atoi(job.spec.value.c_str());
    setColor(cr, Rgb(1, 1, 1));
    switch (kind) {
    case 1: {  // diagonal stripes
        double period = s / 8;
        cairo_set_line_width(cr, period * 0.35);
        for (double k = -s; k <= 2 * s; k += period) {
            cairo_move_to(cr, k, 0);
            cairo_line_to(cr, k + s, s);
        }
        cairo_stroke(cr);
        break;
    }
    case 2: {  // polka dots on a staggered grid
        double period = s / 5;
        for (int y = 0; y <= 10; ++y)
            for (int x = -1; x <= 10; ++x) {
                double cx = x * period + (y % 2) * period / 2, cy = y * period / 2;
                circle(cr, cx, cy, period * 0.16);
            }
        cairo_fill(cr);
        break;
    }
    case 3: {  // checks
        double period = s / 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x + y) % 2 == 0) cairo_rectangle(cr, x * period, y * period, period, period);
        cairo_fill(cr);
        break;
    }
    case 4: {  // chevrons
        double period = s / 5;
        cairo_set_line_width(cr, period * 0.18);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        for (double y = -period; y <= s + period; y += period / 2) {
            cairo_move_to(cr, -period / 2, y);
            for (int i = 0; i <= 10; ++i) cairo_line_to(cr, -period / 2 + i * period / 2, y + ((i % 2) ? -period / 4 : 0));
        }
        cairo_stroke(cr);
        break;
    }
    case 5: {  // stars
        double period = s / 4;
        for (int y = -1; y <= 8; ++y)
            for (int x = -1; x <= 4; ++x)
                star(cr, x * period + (y % 2 ? period / 2 : 0) + period / 2, y * period / 2 + period / 4, period * 0.18, period * 0.08, 5);
        cairo_fill(cr);
        break;
    }
    case 6: {  // rings
        double period = s / 4;
        cairo_set_line_width(cr, period * 0.07);
        for (int y = 0; y <= 4; ++y)
            for (int x = 0; x <= 4; ++x) {
                circle(cr, x * period, y * period, period * 0.3);
                circle(cr, x * period + period / 2, y * period + period / 2, period * 0.15);
            }
        cairo_stroke(cr);
        break;
    }
    default: {  // little tennis balls
        double period = s / 4;
        cairo_set_line_width(cr, period * 0.05);
        for (int y = -1; y <= 5; ++y)
            for (int x = -1; x <= 5; ++x) {
                double cx = x * period + (y % 2) * period / 2 + period / 2, cy = y * period + period / 2;
                circle(cr, cx, cy, period * 0.24);
                cairo_stroke(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx - period * 0.3, cy, period * 0.22, -0.9, 0.9);
                cairo_stroke(cr);
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + period * 0.3, cy, period * 0.22, kPi - 0.9, kPi + 0.9);
                cairo_stroke(cr);
            }
        break;
    }
    }
}

// The net across the court's middle, post to post (court x -12 to 332 at y 240), in the
// coordinates of the court-lines image (court point (x, y) is (x + 40, y + 10)). It lies on the
// court under the players and the streak banner, so nothing drawn above the court is hidden by it.
void courtNet(cairo_t* cr) {
    const double x0 = 28, x1 = 372, y = 250;
    cairo_rectangle(cr, x0, y + 2, x1 - x0, 9);
    setColor(cr, Rgb(0, 0, 0, 0.18));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y - 5, x1 - x0, 9);
    setColor(cr, Rgb(0.1, 0.1, 0.12, 0.55));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y - 5, x1 - x0, 9);
    cairo_clip(cr);
    setColor(cr, Rgb(1, 1, 1, 0.35));
    cairo_set_line_width(cr, 0.8);
    for (double x = x0; x < x1; x += 4) {
        cairo_move_to(cr, x, y - 6);
        cairo_line_to(cr, x + 6, y + 5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x0, y - 6.5, x1 - x0, 3);
    setColor(cr, Rgb(1, 1, 1));
    cairo_fill(cr);
    for (double px : {x0, x1}) {
        circle(cr, px, y, 6);
        fillStroke(cr, Rgb::hex(0xDDE3EA), Rgb::hex(0x2B3550), 2);
    }
}

// Court lines and the soft shadow round the court; drawn over the two coloured court shapes.
void courtLines(cairo_t* cr, const Job& job) {
    double k = job.w() / 400.0;  // pixels per point
    cairo_scale(cr, k, k);
    // The outer court (326 x 426) and inner court (296 x 396), both centred on (200, 250).
    // Shadow ring outside the outer court.
    for (int i = 8; i >= 1; --i) {
        roundedRect(cr, 37 - i * 2.2, 37 - i * 1.6 + 3, 326 + i * 4.4, 426 + i * 4.4, 30 + i * 2);
        setColor(cr, Rgb(0, 0, 0, 0.035));
        cairo_fill(cr);
    }
    // Cut the court out of the shadow so the colours underneath stay clean.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roundedRect(cr, 37, 37, 326, 426, 30);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Inner shading: a gentle vignette on the playing surface.
    cairo_save(cr);
    roundedRect(cr, 52, 52, 296, 396, 20);
    cairo_clip(cr);
    cairo_pattern_t* v = cairo_pattern_create_radial(200, 250, 120, 200, 250, 280);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.12);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    // Mowing bands.
    for (int b = 0; b < 8; ++b) {
        if (b % 2) continue;
        cairo_rectangle(cr, 52, 52 + b * 49.5, 296, 49.5);
    }
    setColor(cr, Rgb(1, 1, 1, 0.04));
    cairo_fill(cr);
    cairo_restore(cr);
    // Lines: doubles and singles sidelines, baselines, service lines, centre line.
    double left = 64, right = 336, top = 64, bottom = 436, singlesIn = 28;
    setColor(cr, Rgb(1, 1, 1, 0.92));
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_move_to(cr, left + singlesIn, top);
    cairo_line_to(cr, left + singlesIn, bottom);
    cairo_move_to(cr, right - singlesIn, top);
    cairo_line_to(cr, right - singlesIn, bottom);
    double service = 105;
    cairo_move_to(cr, left + singlesIn, 250 - service);
    cairo_line_to(cr, right - singlesIn, 250 - service);
    cairo_move_to(cr, left + singlesIn, 250 + service);
    cairo_line_to(cr, right - singlesIn, 250 + service);
    cairo_move_to(cr, 200, 250 - service);
    cairo_line_to(cr, 200, 250 + service);
    cairo_move_to(cr, 200, top);
    cairo_line_to(cr, 200, top + 8);
    cairo_move_to(cr, 200, bottom);
    cairo_line_to(cr, 200, bottom - 8);
    cairo_stroke(cr);
    courtNet(cr);
}

// Stands all round with a transparent middle where the court shows through.
void stadium(cairo_t* cr, const Job& job) {
    // Drawn in points (1000 x 1100) at whatever pixel density the file has.
    const double W = 1000, H = 1100;
    cairo_scale(cr, job.w() / W, job.h() / H);
    Rng rng = job.rng();
    // Stands: concentric rows, each a little lighter towards the top rows.
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, H, Rgb::hex(0x27304A), Rgb::hex(0x1D2438));
    // The hole, in image pixels: court x -80..400, y -40..520 with the court centre at (500, 550).
    const double hx0 = 260, hy0 = 270, hx1 = 740, hy1 = 830, hr = 70;
    const int rows = 22;
    for (int row = 0; row < rows; ++row) {
        double g = 26 + row * 24;
        roundedRect(cr, hx0 - g, hy0 - g, (hx1 - hx0) + 2 * g, (hy1 - hy0) + 2 * g, hr + g);
        setColor(cr, row % 2 ? Rgb::hex(0x2F3A5A) : Rgb::hex(0x354166));
        cairo_set_line_width(cr, 22);
        cairo_stroke(cr);
    }
    // Crowd: heads in shirt colours along the rows.
    const Rgb shirts[] = {Rgb::hex(0xE53935), Rgb::hex(0xFFEB3B), Rgb::hex(0x1E88E5), Rgb::hex(0xFFFFFF),
                          Rgb::hex(0x43A047), Rgb::hex(0xFF9800), Rgb::hex(0x8E24AA), Rgb::hex(0xEC407A)};
    const Rgb skins[] = {Rgb::hex(0xF6D3B3), Rgb::hex(0xD39B6A), Rgb::hex(0xA86B3F), Rgb::hex(0x6E4427)};
    for (int row = 0; row < rows; ++row) {
        double g = 26 + row * 24;
        double w = (hx1 - hx0) + 2 * g, h = (hy1 - hy0) + 2 * g;
        double perimeter = 2 * (w + h);
        int count = int(perimeter / 17);
        for (int i = 0; i < count; ++i) {
            if (rng.uniform() < 0.3) continue;
            double t = (i + rng.uniform(-0.2, 0.2)) / count * perimeter, x, y;
            if (t < w) { x = hx0 - g + t; y = hy0 - g; }
            else if (t < w + h) { x = hx1 + g; y = hy0 - g + (t - w); }
            else if (t < 2 * w + h) { x = hx1 + g - (t - w - h); y = hy1 + g; }
            else { x = hx0 - g; y = hy1 + g - (t - 2 * w - h); }
            if (x < -10 || x > W + 10 || y < -10 || y > H + 10) continue;
            ellipse(cr, x, y + 2, 8, 6);
            setColor(cr, shirts[rng.range(0, 7)].darker(0.3));
            cairo_fill(cr);
            circle(cr, x, y - 2, 4.4);
            setColor(cr, skins[rng.range(0, 3)].darker(0.15));
            cairo_fill(cr);
        }
    }
    // Stairs cut through the stands at the middle of each side.
    setColor(cr, Rgb::hex(0x1D2438));
    cairo_rectangle(cr, 490, 0, 20, hy0 - 20);
    cairo_rectangle(cr, 490, hy1 + 20, 20, H - hy1 - 20);
    cairo_rectangle(cr, 0, 540, hx0 - 20, 20);
    cairo_rectangle(cr, hx1 + 20, 540, W - hx1 - 20, 20);
    cairo_fill(cr);
    // Advertising boards round the hole.
    roundedRect(cr, hx0 - 14, hy0 - 14, (hx1 - hx0) + 28, (hy1 - hy0) + 28, hr + 14);
    setColor(cr, Rgb::hex(0x0E5A2F));
    cairo_set_line_width(cr, 26);
    cairo_stroke(cr);
    TextStyle ad;
    ad.size = 15;
    ad.fill = Rgb(1, 1, 1, 0.9);
    // Two words a side, both on the straight run between the rounded corners.
    for (double cx : {hx0 + (hx1 - hx0) * 0.3, hx0 + (hx1 - hx0) * 0.7}) {
        drawText(cr, "SKELVANE", cx - 60, hy0 - 26, 120, 24, ad);
        drawText(cr, "SKELVANE", cx - 60, hy1 + 2, 120, 24, ad);
    }
    // Open the middle.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roundedRect(cr, hx0, hy0, hx1 - hx0, hy1 - hy0, hr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // A soft inner edge so the court does not look cut out.
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, hx0 + i * 2, hy0 + i * 2, hx1 - hx0 - i * 4, hy1 - hy0 - i * 4, hr - i * 2);
        setColor(cr, Rgb(0, 0, 0, 0.06));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void wallBar(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    roundedRect(cr, W * 0.12, 4, W * 0.76, H - 8, W * 0.3);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, W, 0);
    // A neutral slate pad: it sits beside every court colour without clashing with any.
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.33, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.62, 0.66, 0.71);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.29, 0.34);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setColor(cr, Rgb::hex(0x1D2229));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // White padding stripes.
    for (double y = 60; y < H - 40; y += 110) {
        cairo_rectangle(cr, W * 0.14, y, W * 0.72, 12);
        setColor(cr, Rgb(1, 1, 1, 0.85));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, W * 0.3, 10, W * 0.1, H - 20);
    setColor(cr, Rgb(1, 1, 1, 0.25));
    cairo_fill(cr);
}

void wallCap(cairo_t* cr, const Job& job) {
    double c = job.w() / 2;
    circle(cr, c, c, c * 0.92);
    fillRadial(cr, c * 0.75, c * 0.7, c * 1.2, Rgb::hex(0xE8F0FF), Rgb::hex(0x4A5A78));
    circle(cr, c, c, c * 0.92);
    setColor(cr, Rgb::hex(0x1D2438));
    cairo_set_line_width(cr, c * 0.1);
    cairo_stroke(cr);
    circle(cr, c, c, c * 0.35);
    setColor(cr, Rgb::hex(0x59636F));
    cairo_fill(cr);
}

void halfFlash(cairo_t* cr, const Job& job) {
    roundedRect(cr, 0, 0, job.w(), job.h(), job.w() * 0.035);
    setColor(cr, Rgb(1, 1, 1));
    cairo_fill(cr);
}

// The swing's swoosh: step s of 12 (the sheet is read down each column in turn).
void slashSheet(cairo_t* cr, const Job& job) {
    const SheetLayout& L = job.spec.sheet;
    forEachFrame(cr, L, [&](int frame) {
        int col = (frame - 1) % L.columns, row = (frame - 1) / L.columns;
        int step = col * L.rows + row;  // 0..11 in play order
        // The sprite rests on its last frame after the swing, so that one stays clear.
        if (step == L.frames - 1) return;
        double grow = std::min(1.0, (step + 1) / 7.0);
        double fade = step < 7 ? 1.0 : 1.0 - (step - 6) / 5.0;
        double cx = 50, cy = 62, r = 40;
        double a0 = kPi * 1.05, a1 = a0 + kPi * 0.9 * grow;
        for (int layer = 0; layer < 3; ++layer) {
            double w = (layer == 0 ? 14 : layer == 1 ? 9 : 4) * (0.6 + 0.4 * grow);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, r, std::max(a0, a1 - kPi * 0.75), a1);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, w);
            setColor(cr, layer == 2 ? Rgb(1, 1, 1, fade) : Rgb(0.75, 0.92, 1, fade * (layer == 0 ? 0.3 : 0.6)));
            cairo_stroke(cr);
        }
    });
}

// The spark burst at a connecting hit: 8 frames expanding and fading.
void hitSheet(cairo_t* cr, const Job& job) {
    const int frames = job.spec.sheet.frames;
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        // The sprite rests on its last frame after the hit, so that one stays clear.
        if (frame == frames) return;
        double t = (frame - 1) / double(frames - 1);
        double cx = 36, cy = 30;
        double alpha = 1 - t * 0.9;
        circle(cr, cx, cy, 6 + 16 * t);
        setColor(cr, Rgb(1, 1, 0.8, 0.5 * (1 - t)));
        cairo_fill(cr);
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * kPi / 10 + (i % 2) * 0.2;
            // The longest ray stays a few pixels short of the 60-pixel cell's top and bottom.
            double r0 = 4 + 14 * t, r1 = 9 + 16 * std::sqrt(t) * (i % 2 ? 0.8 : 1.0);
            cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
            cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4.5 * (1 - t * 0.6));
        setColor(cr, Rgb(1, 0.85, 0.2, alpha));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2 * (1 - t * 0.6));
        setColor(cr, Rgb(1, 1, 1, alpha));
        cairo_stroke(cr);
        if (frame < 4) {
            star(cr, cx, cy, 12 - frame * 2, 4, 4, 0.4);
            setColor(cr, Rgb(1, 1, 1, 0.9));
            cairo_fill(cr);
        }
    });
}

void bonus(cairo_t* cr, const Job& job) {
    double s = job.w(), c = s / 2;
    std::string kind = job.arg("kind", "fire");
    Rgb base = kind == "fire" ? Rgb::hex(0xFF5A1F) : kind == "zigzag" ? Rgb::hex(0x7C4DFF) : Rgb::hex(0x2EBD59);
    glossyDisc(cr, c, c, c * 0.95, base);
    drawIcon(cr, kind, c, c * 0.98, s * 0.55, Rgb(1, 1, 1));
}

void bonusGlow(cairo_t* cr, const Job& job) {
    const double c = job.w() / 2;
    paintRadialGlow(cr, c, {{0, Rgb(1, 1, 0.75, 0.95)}, {0.55, Rgb(1, 0.9, 0.3, 0.6)}, {1, Rgb(1, 0.8, 0.2, 0)}});
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_move_to(cr, c + std::cos(a) * c * 0.55, c + std::sin(a) * c * 0.55);
        cairo_line_to(cr, c + std::cos(a) * c * 0.95, c + std::sin(a) * c * 0.95);
    }
    cairo_set_line_width(cr, c * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, Rgb(1, 1, 1, 0.6));
    cairo_stroke(cr);
}

void plainCircle(cairo_t* cr, const Job& job) {
    double c = job.w() / 2;
    circle(cr, c, c, c * 0.96);
    fillRadial(cr, c, c, c, Rgb(1, 1, 1, 0.9), Rgb(1, 1, 1, 0.5));
}

}  // namespace

void addCourtDrawers(DrawerTable& t) {
    t["ball"] = ball;
    t["ball_shadow"] = ballShadow;
    t["fill_pattern"] = fillPattern;
    t["court_lines"] = courtLines;
    t["stadium"] = stadium;
    t["wall_bar"] = wallBar;
    t["wall_cap"] = wallCap;
    t["half_flash"] = halfFlash;
    t["slash_sheet"] = slashSheet;
    t["hit_sheet"] = hitSheet;
    t["bonus"] = bonus;
    t["bonus_glow"] = bonusGlow;
    t["circle"] = plainCircle;
}

}  // namespace imagegen
