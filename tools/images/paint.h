#pragma once
#include <initializer_list>
// Small drawing vocabulary on top of cairo and pango shared by every drawer.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace imagegen {

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
    Rgb() = default;
    constexpr Rgb(double r_, double g_, double b_, double a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Rgb hex(uint32_t v, double a = 1) {
        return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, a};
    }
    Rgb lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Rgb darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
    Rgb withAlpha(double na) const { return {r, g, b, na}; }
};

// Deterministic generator for decoration, seeded per file so output never changes between runs.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next() {
        s_ ^= s_ << 13; s_ ^= s_ >> 7; s_ ^= s_ << 17;
        return s_;
    }
    double uniform(double lo = 0, double hi = 1) { return lo + (hi - lo) * ((next() >> 11) * (1.0 / 9007199254740992.0)); }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
private:
    uint64_t s_;
};
uint64_t hashString(const std::string& s);

void setColor(cairo_t* cr, const Rgb& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// Fill the current path with a vertical gradient from top to bottom colour (keeps no path).
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer);
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& stroke, double width);
// The gradient fills above, then a stroke of the same path (keeps no path).
void fillVerticalStroked(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, const Rgb& stroke,
                         double width);
void fillRadialStroked(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer,
                       const Rgb& stroke, double width);
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation = 0);
// Paints the whole surface with a radial glow about (c, c) of radius c, through the given stops.
struct GlowStop {
    double offset;
    Rgb color;
};
void paintRadialGlow(cairo_t* cr, double c, std::initializer_list<GlowStop> stops);
// Strokes the current path twice: a wide outline, then a narrower line of colour on it (keeps no path).
void strokeOutlined(cairo_t* cr, const Rgb& color, double width, const Rgb& outline, double outlineWidth);
// Fills the part of a rectangle that lies on the disc of radius discR about the origin: a band
// across a head drawn at (0, 0).
void fillRectOnDisc(cairo_t* cr, double discR, double x, double y, double w, double h, const Rgb& color);
// Five round petals on a ring about (cx, cy), outlined, with a yellow heart.
void flower(cairo_t* cr, double cx, double cy, double ring, double petal, double heart, const Rgb& color,
            const Rgb& outline);
// The two curved seams of a tennis ball of radius r, stroked with the current source and line width.
void ballSeams(cairo_t* cr, double cx, double cy, double r);

// A glossy pill or disc the way mobile games draw buttons: dark rim, gradient face, highlight.
void glossyRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base);
void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& base);
Rgb namedColor(const std::string& name);

// Text drawn with pango; shrinks to fit the box and wraps when allowed.
struct TextStyle {
    double size = 40;            // starting size in pixels
    bool bold = true;
    bool wrap = false;
    Rgb fill{1, 1, 1};
    Rgb outline{0, 0, 0, 0.6};
    double outlineWidth = 0;     // 0: no outline
    Rgb shadow{0, 0, 0, 0};      // drop shadow colour (alpha 0: none)
    double shadowDy = 0;
    std::string family = "DejaVu Sans, Droid Sans Fallback";
    int align = 0;               // -1 left, 0 centre, 1 right
    double lineSpacing = 1.0;
    double minSize = 6;          // shrinking to fit stops here
};
// Centres the text in the box (x, y, w, h); returns the size it used. Wrapped text breaks only at
// spaces and at zero-width spaces (U+200B), shrinking until its widest unbreakable run fits.
// `fitted`, when given, tells whether the text fits at the size used (it may not at minSize).
double drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const TextStyle& style,
                bool* fitted = nullptr);

}  // namespace imagegen
