/*
 * Shared drawing helpers on top of cairo and pango. Shape builders such as circle, roundedRect and
 * star only add to the context's current path; the fill and stroke helpers then paint that path
 * and use it up, so drawing the same shape twice means building or copying it again. The context
 * is the state they all share: a colour, line width or join set by a helper stays in force
 * afterwards unless the helper restores it. The glossy buttons and discs stack several such fills,
 * and drawText measures text until it fits, then paints its letter outlines as paths.
 */
#include "tools/images/paint.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>

namespace imagegen {

// Mixes in one byte at a time by xor and multiplication, wrapping at 64 bits, so the same text
// gives the same number on every run and platform. Reading the bytes as unsigned keeps those above
// 127 from being sign-extended. An empty string returns the starting constant.
uint64_t hashString(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) { h ^= c; h *= 1099511628211ull; }
    return h;
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: a 100 by 20 box asked for radius 38 gets 10 and
    // becomes a pill. Larger arcs would cross each other.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state that stops all later drawing, so a
    // flat ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring brings back the old matrix but keeps the path, so a later stroke has an even width
    // instead of being stretched with the ellipse.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    // Without this, cairo would draw a line from the current point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// Above y0 and below y1 the end colours simply continue, so the range may be shorter than the
// shape.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& stroke, double width) {
    setColor(cr, fill);
    // With a width of zero or less there is no outline, and the plain fill still clears the path
    // for the next shape.
    if (width > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, stroke);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

namespace {
// The gradient fills use up the path, so it is copied first and put back for the stroke.
void strokeAfterFill(cairo_t* cr, const std::function<void()>& fill, const Rgb& stroke, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    fill();
    // The copied points are in user coordinates, so the fill must leave the matrix as it was. It
    // must also have used up the path, or the outline would be stroked twice.
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setColor(cr, stroke);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
}  // namespace

void fillVerticalStroked(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, const Rgb& stroke,
                         double width) {
    strokeAfterFill(cr, [&] { fillVertical(cr, y0, y1, top, bottom); }, stroke, width);
}

void fillRadialStroked(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer,
                       const Rgb& stroke, double width) {
    strokeAfterFill(cr, [&] { fillRadial(cr, cx, cy, r, inner, outer); }, stroke, width);
}

void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between outer and inner radius, starting straight up when rotation is
        // 0. With 5 points they are 36 degrees apart: outer at -90, inner at -54, outer at -18.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? rOuter : rInner;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void paintRadialGlow(cairo_t* cr, double c, std::initializer_list<GlowStop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
    cairo_set_source(cr, p);
    // Paints the whole clip area, not a path. Beyond radius c the last stop's colour continues, so
    // it needs zero alpha if the corners are to stay clear.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The outline is the wider line underneath, and what shows is half the difference on each side, so
// outlineWidth has to be larger than width.
void strokeOutlined(cairo_t* cr, const Rgb& color, double width, const Rgb& outline, double outlineWidth) {
    cairo_set_line_width(cr, outlineWidth);
    setColor(cr, outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColor(cr, color);
    cairo_stroke(cr);
}

// The disc is centred on the origin, so the caller moves the origin there first. The clip cuts the
// rectangle to the disc's edge and is undone before returning.
void fillRectOnDisc(cairo_t* cr, double discR, double x, double y, double w, double h, const Rgb& color) {
    cairo_save(cr);
    circle(cr, 0, 0, discR);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

void flower(cairo_t* cr, double cx, double cy, double ring, double petal, double heart, const Rgb& color,
            const Rgb& outline) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        circle(cr, cx + std::cos(a) * ring, cy + std::sin(a) * ring, petal);
    }
    fillStroke(cr, color, outline, 2);
    circle(cr, cx, cy, heart);
    setColor(cr, Rgb::hex(0xFFEB3B));
    cairo_fill(cr);
}

void ballSeams(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    // Each seam is part of a circle centred 1.25 r to one side of the ball. For r = 100 it comes
    // within 30 of the middle and ends about 99 from it, almost on the rim. Colour and line width
    // are the caller's.
    cairo_arc(cr, cx - r * 1.25, cy, r * 0.95, -0.9, 0.9);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 1.25, cy, r * 0.95, M_PI - 0.9, M_PI + 0.9);
    cairo_stroke(cr);
}

// Layers run from back to front: shadow, dark rim, face, highlight. With h = 100 the rim is 6, the
// body ends at 96.4 and the face covers 6 to 90.4, leaving an equal rim above and below. The
// shadow ends at 103.6, so callers must leave room under the box.
void glossyRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base) {
    double rim = std::max(2.0, h * 0.06);
    // Drop shadow under the button.
    roundedRect(cr, x + rim * 0.3, y + rim * 1.2, w - rim * 0.6, h - rim * 0.6, r);
    setColor(cr, Rgb(0, 0, 0, 0.25));
    cairo_fill(cr);
    // Rim, then the face a little inside it.
    roundedRect(cr, x, y, w, h - rim * 0.6, r);
    setColor(cr, base.darker(0.45));
    cairo_fill(cr);
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2.6 * rim, r - rim);
    fillVertical(cr, y + rim, y + h - 1.6 * rim, base.lighter(0.25), base.darker(0.12));
    // Highlight across the upper half.
    roundedRect(cr, x + rim * 2, y + rim * 1.6, w - 4 * rim, (h - 2.6 * rim) * 0.45, (r - rim) * 0.8);
    fillVertical(cr, y + rim * 1.6, y + rim * 1.6 + (h - 2.6 * rim) * 0.45, Rgb(1, 1, 1, 0.55), Rgb(1, 1, 1, 0.08));
}

// The face's radius is 0.97 r less a rim of 0.09 r, so 0.88 r. The highlight ellipse is clipped to
// that face, which leaves the rim dark. The shadow reaches 1.05 r below the centre, a little
// beyond the nominal radius.
void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& base) {
    double rim = r * 0.09;
    circle(cr, cx + r * 0.02, cy + r * 0.07, r * 0.98);
    setColor(cr, Rgb(0, 0, 0, 0.25));
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.97);
    setColor(cr, base.darker(0.45));
    cairo_fill(cr);
    circle(cr, cx, cy - rim * 0.2, r * 0.97 - rim);
    fillRadial(cr, cx - r * 0.25, cy - r * 0.35, r * 1.3, base.lighter(0.35), base.darker(0.1));
    // Crescent highlight.
    cairo_save(cr);
    circle(cr, cx, cy - rim * 0.2, r * 0.97 - rim);
    cairo_clip(cr);
    ellipse(cr, cx, cy - r * 0.42, r * 0.72, r * 0.45);
    fillVertical(cr, cy - r * 0.9, cy, Rgb(1, 1, 1, 0.5), Rgb(1, 1, 1, 0.05));
    cairo_restore(cr);
}

Rgb namedColor(const std::string& name) {
    static const std::map<std::string, uint32_t> colors = {
        {"red", 0xE8322E},   {"orange", 0xFF9A1F}, {"yellow", 0xFFC91F}, {"green", 0x4CC23A},
        {"blue", 0x1E88F0},  {"purple", 0x9B4BE0}, {"pink", 0xF2559B},   {"grey", 0x8C96A0},
        {"teal", 0x19B9A8},
    };
    auto it = colors.find(name);
    // An unknown name gives the same blue as "blue" and no error, so a misspelt colour shows only
    // in the picture.
    return Rgb::hex(it == colors.end() ? 0x1E88F0 : it->second);
}

namespace {

// Width of the widest space-separated word at the layout's font, so wrapping never splits a word.
double widestWord(PangoLayout* layout, const std::string& text) {
    // Measuring on a copy leaves the caller's layout with its own text and width. Width -1 turns
    // wrapping off, so each word is measured on one line.
    PangoLayout* probe = pango_layout_copy(layout);
    pango_layout_set_width(probe, -1);
    double widest = 0;
    size_t start = 0;
    static const std::string zeroWidthSpace = "\u200B";
    while (start < text.size()) {
        size_t space = text.find(' ', start), zws = text.find(zeroWidthSpace, start);
        // A search that finds nothing returns the largest size_t, so the minimum then falls back
        // to the end of the text.
        size_t end = std::min({space, zws, text.size()});
        if (end > start) {
            pango_layout_set_text(probe, text.c_str() + start, int(end - start));
            PangoRectangle logical;
            pango_layout_get_pixel_extents(probe, nullptr, &logical);
            widest = std::max(widest, double(logical.width));
        }
        // Steps over the separator in bytes: three for a zero-width space in UTF-8, one for a
        // space. After the last word this passes the end and stops the loop.
        start = end + (end == zws ? zeroWidthSpace.size() : 1);
    }
    g_object_unref(probe);
    return widest;
}

}  // namespace

// Shrinks the font by 6% at a time until the text fits the box, and returns the size used. It
// stops early when the next step would go below minSize: from 50 with a minimum of 42 it tries 50,
// 47 and 44.18. The text is then drawn at that size even if it is too big, and fitted, when given,
// is false.
double drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const TextStyle& st,
                bool* fitted) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_alignment(layout, st.align < 0 ? PANGO_ALIGN_LEFT : st.align > 0 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER);
    if (st.wrap) {
        pango_layout_set_width(layout, int(w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if (st.lineSpacing != 1.0) pango_layout_set_line_spacing(layout, float(st.lineSpacing));
    double size = st.size;
    int lw = 0, lh = 0;
    for (;;) {
        PangoFontDescription* fd = pango_font_description_from_string(st.family.c_str());
        pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, fd);
        pango_font_description_free(fd);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        lw = logical.width;
        lh = logical.height;
        // Pango may break inside a word that is too wide, which would make the layout seem to fit.
        // Checking the widest word forces a smaller font instead.
        bool wordsFit = !st.wrap || widestWord(layout, text) <= w;
        bool fits = lw <= w && lh <= h && wordsFit;
        if (fitted) *fitted = fits;
        if (fits || size * 0.94 < st.minSize) break;
        size *= 0.94;
    }
    // A wrapped layout has the box's width and aligns its lines itself, so it starts at x;
    // otherwise the offset is worked out from the measured width.
    double tx = st.wrap ? x : (st.align < 0 ? x : st.align > 0 ? x + w - lw : x + (w - lw) / 2);
    double ty = y + (h - lh) / 2;
    cairo_save(cr);
    if (st.shadow.a > 0) {
        cairo_move_to(cr, tx, ty + st.shadowDy);
        pango_cairo_layout_path(cr, layout);
        setColor(cr, st.shadow);
        if (st.outlineWidth > 0) {
            cairo_set_line_width(cr, st.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, ty);
    pango_cairo_layout_path(cr, layout);
    if (st.outlineWidth > 0) {
        setColor(cr, st.outline);
        // The stroke is centred on the letter's edge, so it is drawn at twice the outline width.
        // The fill that follows covers the inner half and keeps the strokes of the letters at full
        // weight.
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, st.fill);
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
    return size;
}

}  // namespace imagegen
