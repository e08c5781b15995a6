// Menu and front-end pictures: logos, buttons, icon sheets, the carousel's discs and rays, trophies.
#include "tools/images/character_art.h"
#include "tools/images/drawers.h"
#include "tools/images/icons.h"

#include <cmath>

namespace imagegen {
namespace {

// Paints menu pictures with cairo, one free function per picture, and offers them by name through
// the table that addMenuDrawers fills at the end. The generator looks a drawer up by the spec's
// draw name and calls it with a fresh surface's context and the Job, which carries the size, the
// arguments and the sheet layout. Painting runs back to front, so the order of the calls in a
// drawer is the stacking order. Most sizes are fractions of the job's width or height, while
// sheets use fixed units inside each frame. Drawers run on several threads at once, so they keep
// their state in locals and in their own context.
constexpr double kPi = M_PI;

TextStyle logoStyle(double size, const Rgb& fill) {
    TextStyle st;
    st.size = size;
    st.fill = fill;
    st.outline = Rgb::hex(0x14214D);
    st.outlineWidth = size * 0.1;
    st.shadow = Rgb(0, 0, 0, 0.35);
    st.shadowDy = size * 0.1;
    return st;
}

// The circle is laid down three times because filling, clipping and stroking each use up the
// current path. The final rim is centred on r and 0.1 r wide, so the ball really reaches 1.05 r;
// leave that margin when placing it near an edge.
void tennisBall(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, Rgb::hex(0xF4FF9A), Rgb::hex(0x9CC415));
    cairo_save(cr);
    circle(cr, cx, cy, r);
    // The clip keeps the seam strokes inside the ball. A cairo clip can only shrink, so the
    // restore below has to come before the rim is stroked, or the outer half of the rim would be
    // cut off.
    cairo_clip(cr);
    cairo_set_line_width(cr, r * 0.12);
    setColor(cr, Rgb(1, 1, 1));
    ballSeams(cr, cx, cy, r);
    cairo_restore(cr);
    circle(cr, cx, cy, r);
    setColor(cr, Rgb::hex(0x14214D));
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

// The maker's logo on the splash: the maker's word in a white badge, tilted for fun.
void makerLogo(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // The shadow is the same pill as the plate, moved right by 0.01 W and down by 0.04 H, and goes
    // first so the plate covers all but its edge. The corner radius, 0.38 H, is half the height of
    // 0.76 H, which makes the ends full half circles.
    roundedRect(cr, W * 0.06, H * 0.12, W * 0.88, H * 0.76, H * 0.38);
    setColor(cr, Rgb(0, 0, 0, 0.2));
    cairo_fill(cr);
    roundedRect(cr, W * 0.05, H * 0.08, W * 0.88, H * 0.76, H * 0.38);
    fillVertical(cr, H * 0.08, H * 0.84, Rgb(1, 1, 1), Rgb::hex(0xDDEBFF));
    roundedRect(cr, W * 0.05, H * 0.08, W * 0.88, H * 0.76, H * 0.38);
    setColor(cr, Rgb::hex(0x005BB5));
    cairo_set_line_width(cr, H * 0.05);
    cairo_stroke(cr);
    TextStyle st = logoStyle(H * 0.5, Rgb::hex(0x008AEA));
    st.outline = Rgb::hex(0x003B7A);
    st.outlineWidth = H * 0.03;
    st.shadowDy = H * 0.04;
    // The text box ends at 0.72 W while the plate runs on to 0.93 W, which leaves the right end
    // free for the dot.
    drawText(cr, "vortelk", W * 0.1, H * 0.1, W * 0.62, H * 0.72, st);
    // No ball of its own, nor its shadow: the splash's ball, which starts at (265, 193) on the canvas
    // (265 points across the logo, 3 down), is the logo's dot until it flies off, and leaves the
    // plate clean behind it.
}

// The game's title on the home screen. The image is shown wider than the canvas, so the word,
// the swoosh and the ball keep to the middle four fifths that stay on screen. The menu's dancing
// mascot stands over its upper right (about 178 to 275 across the canvas, down to 142): the word
// sits below that, and a little court of its own is drawn under the mascot's feet.
void gameTitle(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // Swoosh behind the word.
    cairo_move_to(cr, W * 0.13, H * 0.84);
    cairo_curve_to(cr, W * 0.34, H * 1.0, W * 0.66, H * 1.0, W * 0.87, H * 0.74);
    // The second curve runs back to the starting point under flatter control points, so the two
    // together enclose a crescent with a tip at either end. Both tips, at 0.13 W and 0.87 W, lie
    // inside the middle four fifths.
    cairo_curve_to(cr, W * 0.66, H * 0.92, W * 0.34, H * 0.92, W * 0.13, H * 0.84);
    setColor(cr, Rgb::hex(0xFF9A1F));
    cairo_fill(cr);
    // The mascot's stage: a small court seen from the front, its shadow on the word below.
    const double sx = W * 0.69, sy = H * 0.41, sw = W * 0.2, sh = H * 0.07;
    roundedRect(cr, sx - sw / 2 + W * 0.006, sy - sh / 2 + H * 0.02, sw, sh, sh * 0.45);
    setColor(cr, Rgb(0, 0, 0, 0.25));
    cairo_fill(cr);
    roundedRect(cr, sx - sw / 2, sy - sh / 2, sw, sh, sh * 0.45);
    fillStroke(cr, Rgb::hex(0x1E88F0), Rgb::hex(0x14214D), H * 0.012);
    cairo_rectangle(cr, sx - sw * 0.36, sy - sh * 0.08, sw * 0.72, sh * 0.16);
    setColor(cr, Rgb(1, 1, 1, 0.9));
    cairo_fill(cr);
    // Letters, each bouncing a little off the baseline, all under the stage.
    const std::string word = "SKELVANE";
    const Rgb colors[] = {Rgb::hex(0xFFE14D), Rgb::hex(0xFFFFFF)};
    // Eight letters share 0.7 W, so a step is 0.0875 W; the first letter is centred at 0.194 W and
    // the last at 0.806 W. The size counts bytes and the loop below cuts out single bytes, so the
    // word has to stay plain ASCII.
    double step = W * 0.7 / word.size();
    for (size_t i = 0; i < word.size(); ++i) {
        double x = W * 0.15 + i * step;
        // The sines stand in for random numbers, so the title comes out the same on each run. The
        // first letter gets neither lift nor tilt, and no letter moves more than 0.025 H or turns
        // more than 0.08 radians, about 4.6 degrees.
        double lift = std::sin(i * 1.3) * H * 0.025;
        cairo_save(cr);
        // The origin moves to the letter's centre before the rotation, so each letter tilts about
        // itself and not about the picture's corner. The text box is 1.4 steps wide and therefore
        // overlaps its neighbours, which gives wide letters room.
        cairo_translate(cr, x + step / 2, H * 0.64 + lift);
        cairo_rotate(cr, std::sin(i * 2.1) * 0.08);
        drawText(cr, std::string(1, word[i]), -step * 0.7, -H * 0.3, step * 1.4, H * 0.6, logoStyle(H * 0.36, colors[i % 2]));
        cairo_restore(cr);
    }
    tennisBall(cr, W * 0.84, H * 0.2, H * 0.09);
    TextStyle sub = logoStyle(H * 0.12, Rgb(1, 1, 1));
    sub.outlineWidth = H * 0.018;
    drawText(cr, "TENNIS", W * 0.35, H * 0.84, W * 0.3, H * 0.16, sub);
}

void sharePicture(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, H, Rgb::hex(0x1E9BFF), Rgb::hex(0x0058C8));
    cairo_save(cr);
    cairo_translate(cr, W * 0.5, H * 0.62);
    // Sixteen wedges start every eighth of pi and are a sixteenth of pi wide, so rays and gaps are
    // equal. They form one path filled once, which keeps the faint white even where the wedges
    // meet at the centre.
    for (int i = 0; i < 16; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, W, i * kPi / 8, i * kPi / 8 + kPi / 16);
        cairo_close_path(cr);
    }
    setColor(cr, Rgb(1, 1, 1, 0.08));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // drawHeadFront takes no position, so the origin is moved to where the head belongs, and the
    // save and restore around it keep that shift from reaching the second head and the title.
    cairo_translate(cr, W * 0.3, H * 0.66);
    drawHeadFront(cr, lookOf(1), W * 0.13);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, W * 0.7, H * 0.66);
    drawHeadFront(cr, lookOf(2), W * 0.13);
    cairo_restore(cr);
    drawText(cr, "SKELVANE", W * 0.06, H * 0.08, W * 0.88, H * 0.3, logoStyle(H * 0.17, Rgb::hex(0xFFE14D)));
    tennisBall(cr, W * 0.5, H * 0.88, W * 0.06);
}

void coin(cairo_t* cr, const Job& job) { drawIcon(cr, "coin", job.w() / 2, job.h() / 2, job.w(), Rgb(1, 1, 1)); }

void bottomBar(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // Drawn centred on the bottom edge: only the top half shows on screen.
    cairo_move_to(cr, 0, H * 0.22);
    // With the ends at 0.22 H and both control points at 0.1 H, the curve's crest is at 0.13 H,
    // not 0.1 H: (0.22 + 0.3 + 0.3 + 0.22) / 8. The gradient ends at 0.6 H, so nearly all of its
    // change falls in the visible half.
    cairo_curve_to(cr, W * 0.3, H * 0.1, W * 0.7, H * 0.1, W, H * 0.22);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    fillVerticalStroked(cr, H * 0.1, H * 0.6, Rgb::hex(0x1E88F0), Rgb::hex(0x0B4FA8), Rgb(1, 1, 1, 0.9), H * 0.02);
}

// The price argument picks the layout. Without one, a large icon sits near the middle; with one,
// the icon shrinks from 0.52 to 0.42 of the width and moves up to make room for a dark strip with
// a coin and the price. The default icon differs too: play without a price, person with one.
void roundButton(cairo_t* cr, const Job& job) {
    double s = job.w(), c = s / 2;
    glossyDisc(cr, c, c, c * 0.96, namedColor(job.arg("color", "blue")));
    std::string price = job.arg("price");
    if (price.empty()) {
        drawIcon(cr, job.arg("icon", "play"), c, c * 0.97, s * 0.52, Rgb(1, 1, 1));
    } else {
        drawIcon(cr, job.arg("icon", "person"), c, c * 0.8, s * 0.42, Rgb(1, 1, 1));
        roundedRect(cr, s * 0.14, s * 0.6, s * 0.72, s * 0.24, s * 0.1);
        setColor(cr, Rgb(0, 0, 0, 0.45));
        cairo_fill(cr);
        // The coin's centre, 0.72 s, is the middle of the strip, which runs from 0.6 s to 0.84 s.
        // The price box starts at 0.36 s, just where the coin ends.
        drawIcon(cr, "coin", s * 0.26, s * 0.72, s * 0.2, Rgb(1, 1, 1));
        TextStyle st = logoStyle(s * 0.2, Rgb::hex(0xFFE14D));
        st.outlineWidth = s * 0.015;
        drawText(cr, price, s * 0.36, s * 0.6, s * 0.48, s * 0.24, st);
    }
}

void modeButton(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    Rgb base = namedColor(job.arg("color", "blue"));
    glossyRoundRect(cr, W * 0.01, H * 0.04, W * 0.98, H * 0.92, H * 0.4, base);
    // The icon sits in a round well on the left; the menu writes the label on the right.
    circle(cr, H * 0.55, H * 0.48, H * 0.34);
    setColor(cr, base.darker(0.3));
    cairo_fill(cr);
    drawIcon(cr, job.arg("icon", "play"), H * 0.55, H * 0.48, H * 0.46, Rgb(1, 1, 1));
    // The menu's white label (a box 180 wide centred 180 points across the 300-point button)
    // lies on an inset of the button's own colour, darker, so it reads above the gloss with a margin.
    const double x = W * 0.27, y = H * 0.13, w = W * 0.66, h = H * 0.72;
    roundedRect(cr, x, y, w, h, h * 0.45);
    fillVertical(cr, y, y + h, base.darker(0.5), base.darker(0.35));
    roundedRect(cr, x, y, w, h, h * 0.45);
    setColor(cr, Rgb(1, 1, 1, 0.25));
    cairo_set_line_width(cr, H * 0.02);
    cairo_stroke(cr);
    std::string label = job.arg("label");
    // The label argument is normally left out because the menu writes its own text over the inset;
    // when it is given, the words become part of the picture.
    if (!label.empty()) drawText(cr, label, H * 1.0, H * 0.1, W - H * 1.2, H * 0.72, logoStyle(H * 0.32, Rgb(1, 1, 1)));
}

// Frames count from 1: the first is the "on" state, and any other is drawn grey with a bar across
// the icon. The coordinates assume frames of 50 by 50, with the disc centred on 25, 25.
void toggleSheet(cairo_t* cr, const Job& job) {
    std::string icon = job.arg("icon", "sound");
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        bool on = frame == 1;
        glossyDisc(cr, 25, 25, 23.5, on ? namedColor("green") : namedColor("grey"));
        drawIcon(cr, icon, 25, 24.5, 26, Rgb(1, 1, 1));
        if (!on) {
            cairo_move_to(cr, 12, 12);
            cairo_line_to(cr, 38, 38);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 6);
            setColor(cr, Rgb::hex(0x7A0A0A));
            // The path is kept so the same line can be stroked twice, first dark and 6 wide, then
            // red and 3.5 wide, which leaves a dark edge of 1.25 along each side.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3.5);
            setColor(cr, Rgb::hex(0xFF4A3D));
            cairo_stroke(cr);
        }
    });
}

// Flags, simplified into a round badge, in the order of the language codes.
void flagSheet(cairo_t* cr, const Job& job) {
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        cairo_save(cr);
        // Flags are painted as plain 50 by 50 squares and this clip makes them round. It is lifted
        // before the white rim, which covers radii 20.5 to 23.5 and so hides the clipped edge at
        // 22.
        circle(cr, 25, 25, 22);
        cairo_clip(cr);
        auto band = [&](double x, double y, double w, double h, uint32_t c) {
            cairo_rectangle(cr, x, y, w, h);
            setColor(cr, Rgb::hex(c));
            cairo_fill(cr);
        };
        // Fifty does not divide by three, so the middle band is 16 wide and the outer ones 17,
        // which fills the frame with no gap. The clip trims the outer bands, so they look narrower
        // than the middle one.
        auto vertical3 = [&](uint32_t a, uint32_t b, uint32_t c) {
            band(0, 0, 17, 50, a); band(17, 0, 16, 50, b); band(33, 0, 17, 50, c);
        };
        auto horizontal3 = [&](uint32_t a, uint32_t b, uint32_t c) {
            band(0, 0, 50, 17, a); band(0, 17, 50, 16, b); band(0, 33, 50, 17, c);
        };
        switch (frame) {
        case 1:  // EN
            // Layers go from the back: blue field, white diagonals, thinner red diagonals, then
            // the upright cross over all of them. The red bars are 7 wide, centred in white ones
            // of 12, so 2.5 of white shows on each side.
            band(0, 0, 50, 50, 0x012169);
            cairo_set_line_width(cr, 9);
            setColor(cr, Rgb(1, 1, 1));
            cairo_move_to(cr, 0, 0); cairo_line_to(cr, 50, 50);
            cairo_move_to(cr, 50, 0); cairo_line_to(cr, 0, 50);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 3);
            setColor(cr, Rgb::hex(0xC8102E));
            cairo_move_to(cr, 0, 0); cairo_line_to(cr, 50, 50);
            cairo_move_to(cr, 50, 0); cairo_line_to(cr, 0, 50);
            cairo_stroke(cr);
            band(19, 0, 12, 50, 0xFFFFFF); band(0, 19, 50, 12, 0xFFFFFF);
            band(21.5, 0, 7, 50, 0xC8102E); band(0, 21.5, 50, 7, 0xC8102E);
            break;
        case 2: vertical3(0x0055A4, 0xFFFFFF, 0xEF4135); break;          // FR
        case 3: horizontal3(0x000000, 0xDD0000, 0xFFCE00); break;        // DE
        case 4: band(0, 0, 50, 50, 0xAA151B); band(0, 13, 50, 24, 0xF1BF00); break;  // ES
        case 5: vertical3(0x009246, 0xFFFFFF, 0xCE2B37); break;          // IT
        case 6: horizontal3(0xFFFFFF, 0x0039A6, 0xD52B1E); break;        // RU
        case 7:                                                          // PT
            band(0, 0, 20, 50, 0x006600); band(20, 0, 30, 50, 0xFF0000);
            circle(cr, 20, 25, 8); setColor(cr, Rgb::hex(0xFFCC00)); cairo_fill(cr);
            break;
        case 8: horizontal3(0xAE1C28, 0xFFFFFF, 0x21468B); break;        // NL
        case 9:                                                          // JP
            band(0, 0, 50, 50, 0xFFFFFF);
            circle(cr, 25, 25, 10); setColor(cr, Rgb::hex(0xBC002D)); cairo_fill(cr);
            break;
        case 10:                                                         // CS, simplified script
            band(0, 0, 50, 50, 0xDE2910);
            star(cr, 16, 18, 8, 3.2, 5); setColor(cr, Rgb::hex(0xFFDE00)); cairo_fill(cr);
            // The four small stars zigzag between x 28 and 33 while y steps through 9, 14, 19 and
            // 24. The loop only adds them to the path; the single fill after it paints all four in
            // the yellow set for the big star.
            for (int i = 0; i < 4; ++i) { star(cr, 28 + (i % 2) * 5, 9 + i * 5, 2.5, 1, 5); }
            cairo_fill(cr);
            break;
        case 11:                                                         // CN, traditional script
            // One big character for the script, the only thing that reads at 50 pixels.
            band(0, 0, 50, 50, 0xDE2910);
            {
                // The braces round this block are needed: without them the jump to the default
                // case would pass over the initialisation of st, which C++ refuses to compile.
                TextStyle st;
                st.size = 34;
                st.fill = Rgb::hex(0xFFDE00);
                st.outline = Rgb::hex(0x7A1206);
                st.outlineWidth = 1.2;
                drawText(cr, "繁", 4, 4, 42, 42, st);
            }
            break;
        // Any frame without a case of its own lands here, so a language added to the sheet shows
        // this flag until it gets its own case.
        default: band(0, 0, 50, 25, 0xCE1126); band(0, 25, 50, 25, 0xFFFFFF); break;  // ID
        }
        // Gloss and rim.
        ellipse(cr, 25, 14, 18, 9);
        setColor(cr, Rgb(1, 1, 1, 0.25));
        cairo_fill(cr);
        cairo_restore(cr);
        circle(cr, 25, 25, 22);
        setColor(cr, Rgb(1, 1, 1));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

// Round badges "1" to "10" and "0" (frame 11); frame 12 is an unused blank badge.
void digitIconSheet(cairo_t* cr, const Job& job) {
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        glossyDisc(cr, 25, 25, 23.5, frame == 12 ? namedColor("grey") : namedColor("orange"));
        std::string label = frame <= 10 ? std::to_string(frame) : frame == 11 ? "0" : "";
        // This return leaves only the lambda, so the blank badge keeps its disc and the walk over
        // the frames goes on.
        if (label.empty()) return;
        TextStyle st = logoStyle(24, Rgb(1, 1, 1));
        st.outlineWidth = 2.2;
        drawText(cr, label, 6, 6, 38, 38, st);
    });
}

void difficultySheet(cairo_t* cr, const Job& job) {
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        bool hard = frame == 2;
        glossyDisc(cr, 25, 25, 23.5, hard ? namedColor("red") : namedColor("green"));
        int stars = hard ? 3 : 2;
        for (int i = 0; i < stars; ++i) {
            // Centres the row on 25 with stars 12 apart: three stars fall at 13, 25 and 37, two at
            // 19 and 31. The division has to be by 2.0, since whole-number division would put the
            // pair at 25 and 37, off to the right.
            double x = 25 + (i - (stars - 1) / 2.0) * 12;
            star(cr, x, 25, 7.5, 3.2, 5);
            fillStroke(cr, Rgb::hex(0xFFE14D), Rgb::hex(0x6B3A00), 1.2);
        }
    });
}

// The carousel's stacked discs behind the chosen character.
void disc(cairo_t* cr, const Job& job) {
    double c = job.w() / 2;
    std::string style = job.arg("style", "inner");
    if (style == "ring") {
        circle(cr, c, c, c * 0.93);
        setColor(cr, Rgb(1, 1, 1, 0.95));
        cairo_set_line_width(cr, c * 0.09);
        cairo_stroke(cr);
        circle(cr, c, c, c * 0.82);
        setColor(cr, Rgb(1, 1, 1, 0.45));
        cairo_set_line_width(cr, c * 0.03);
        cairo_stroke(cr);
    } else if (style == "outer") {
        circle(cr, c, c, c * 0.98);
        fillRadial(cr, c, c, c, Rgb::hex(0xFFE680, 0.9), Rgb::hex(0xFF9A1F, 0.9));
    } else {
        circle(cr, c, c, c * 0.98);
        fillRadial(cr, c, c * 0.8, c * 1.1, Rgb::hex(0xFFFFFF), Rgb::hex(0x9ED8FF));
        // The carousel's name plate: its label sits 45 points below the disc's centre (of 70), in a
        // box 80 wide, under the character's feet.
        const double y = c * (1 + 45.0 / 70), w = c * 90.0 / 70, h = c * 17.0 / 70;
        roundedRect(cr, c - w / 2, y - h / 2 + c * 0.03, w, h, h / 2);
        setColor(cr, Rgb(0, 0, 0, 0.2));
        cairo_fill(cr);
        roundedRect(cr, c - w / 2, y - h / 2, w, h, h / 2);
        fillVerticalStroked(cr, y - h / 2, y + h / 2, Rgb::hex(0x1F5FC0), Rgb::hex(0x0E2F6E), Rgb(1, 1, 1, 0.9),
                            c * 0.025);
    }
}

void rays(cairo_t* cr, const Job& job) {
    double c = job.w() / 2;
    // The colour fades from opaque at the centre through 0.7 at 60% of the radius to fully clear
    // at the rim, so the rays have no hard end at the image border.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.95, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.4, 0);
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * kPi / 14;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a, a + kPi / 14);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is set as the source, so this
    // only gives up the one that came with its creation.
    cairo_pattern_destroy(p);
}

void padlock(cairo_t* cr, const Job& job) {
    double s = job.w();
    drawIcon(cr, "lock", s / 2 + s * 0.02, s / 2 + s * 0.04, s * 0.86, Rgb(0, 0, 0, 0.35));
    drawIcon(cr, "lock", s / 2, s / 2, s * 0.86, Rgb::hex(0xFFC21F));
}

void unlockButton(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // The choice comes from the spec's value, compared as text, and not from an argument: exactly
    // "2" gives the red 2000 button, and anything else gives the green 200 one.
    bool big = job.spec.value == "2";
    glossyRoundRect(cr, W * 0.02, H * 0.04, W * 0.96, H * 0.9, H * 0.42, big ? namedColor("red") : namedColor("green"));
    drawIcon(cr, "lock", H * 0.5, H * 0.46, H * 0.48, Rgb(1, 1, 1));
    drawIcon(cr, "coin", W * 0.38, H * 0.46, H * 0.42, Rgb(1, 1, 1));
    drawText(cr, big ? "2000" : "200", W * 0.48, H * 0.08, W * 0.46, H * 0.74, logoStyle(H * 0.44, Rgb::hex(0xFFE14D)));
}

void randomSlot(cairo_t* cr, const Job& job) {
    double s = job.w();
    glossyDisc(cr, s / 2, s / 2, s * 0.47, namedColor("purple"));
    drawText(cr, "?", s * 0.15, s * 0.1, s * 0.7, s * 0.75, logoStyle(s * 0.62, Rgb(1, 1, 1)));
}

// Flames rising round a bright centre: the backdrop of the unlock reveal and the carousel sparks.
void fireBurst(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // One generator serves the three layers in turn, one draw per tongue, so an extra draw
    // anywhere changes the shape of all the tongues after it.
    Rng rng = job.rng();
    double cx = W / 2, cy = H * 0.55;
    for (int layer = 0; layer < 3; ++layer) {
        Rgb c = layer == 0 ? Rgb::hex(0xFF3D00, 0.85) : layer == 1 ? Rgb::hex(0xFF9100, 0.85) : Rgb::hex(0xFFE57F, 0.9);
        // The layers shrink to 1, 0.72 and 0.44 of full size and go from red to pale yellow, so
        // each later one leaves a border of the one before showing.
        double scale = 1.0 - layer * 0.28;
        int tongues = 18;
        cairo_new_path(cr);
        // The loop includes i = 18, so angle 0 is visited twice. The first pass only starts the
        // path and bulges towards its tip; the last pass draws that tongue again up to a tip with
        // its own random length.
        for (int i = 0; i <= tongues; ++i) {
            double a = i * 2 * kPi / tongues;
            double inner = W * 0.22 * scale, outer = W * (0.42 + rng.uniform(0, 0.08)) * scale;
            // Cairo's y axis points down, so a negative sine means upwards. At 260 degrees, whose
            // tip points straight up at 270, the vertical reach is multiplied by about 1.59; on
            // the lower half the factor stays 1.
            double up = 1 + 0.6 * std::max(0.0, -std::sin(a));  // flames are taller upwards
            double x0 = cx + std::cos(a) * inner, y0 = cy + std::sin(a) * inner;
            double am = a + kPi / tongues;
            double x1 = cx + std::cos(am) * outer, y1 = cy + std::sin(am) * outer * up;
            if (i == 0) cairo_move_to(cr, x0, y0);
            else cairo_curve_to(cr, x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 - 10, x1, y1);
            cairo_curve_to(cr, x1, y1, x1, y1, cx + std::cos(a + 2 * kPi / tongues) * inner,
                           cy + std::sin(a + 2 * kPi / tongues) * inner);
        }
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
    }
    circle(cr, cx, cy, W * 0.2);
    // The glow ends with an alpha of 0 at the circle's own radius, so it melts into the flames
    // without an edge.
    fillRadial(cr, cx, cy, W * 0.2, Rgb(1, 1, 0.9, 1), Rgb(1, 0.9, 0.5, 0.0));
}

void starImage(cairo_t* cr, const Job& job) {
    double s = job.w();
    star(cr, s / 2, s / 2 + s * 0.03, s * 0.46, s * 0.2, 5);
    fillStroke(cr, Rgb::hex(0xFFD21F), Rgb::hex(0xB56A00), s * 0.05);
    star(cr, s / 2 - s * 0.05, s / 2 - s * 0.02, s * 0.2, s * 0.08, 5);
    setColor(cr, Rgb(1, 1, 0.85, 0.8));
    cairo_fill(cr);
}

void cup(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    cairo_save(cr);
    // From here on the cup is drawn on a grid of 100 by 120, line widths included. An image with
    // other proportions stretches the cup instead of leaving a margin.
    cairo_scale(cr, W / 100.0, H / 120.0);
    Rgb gold = Rgb::hex(0xFFC21F), dark = Rgb::hex(0x9A6400);
    // Handles.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 22, 36, 15, kPi / 2, 3 * kPi / 2);
    cairo_new_sub_path(cr);
    // The right handle has to run backwards from pi/2 to -pi/2 to bulge to the right. A plain
    // cairo_arc would raise the end angle by a full turn and sweep round the left side instead.
    // The new sub-path before each arc prevents a line joining the two handles.
    cairo_arc_negative(cr, 78, 36, 15, kPi / 2, -kPi / 2);
    strokeOutlined(cr, gold, 4, dark, 7);
    // Bowl.
    cairo_move_to(cr, 20, 14);
    cairo_line_to(cr, 80, 14);
    cairo_curve_to(cr, 80, 52, 66, 66, 56, 70);
    cairo_line_to(cr, 56, 84);
    cairo_line_to(cr, 44, 84);
    cairo_line_to(cr, 44, 70);
    cairo_curve_to(cr, 34, 66, 20, 52, 20, 14);
    cairo_close_path(cr);
    // Filling uses up the path, so a copy is kept for the outline. It is appended again under the
    // same scale, and it belongs to this function, which has to destroy it.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(20, 0, 80, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.6, 0.05);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 0.93, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.5, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setColor(cr, dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 50, 14, 30, 5);
    fillStroke(cr, Rgb::hex(0xFFE680), dark, 2.5);
    // Base.
    roundedRect(cr, 30, 84, 40, 10, 3);
    fillStroke(cr, gold, dark, 2.5);
    roundedRect(cr, 24, 94, 52, 20, 4);
    fillStroke(cr, Rgb::hex(0x5D3A1E), Rgb::hex(0x2E1A0C), 2.5);
    roundedRect(cr, 36, 99, 28, 10, 2);
    setColor(cr, gold);
    cairo_fill(cr);
    star(cr, 50, 40, 12, 5, 5);
    setColor(cr, Rgb(1, 1, 1, 0.75));
    cairo_fill(cr);
    cairo_restore(cr);
}

void versusSign(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    star(cr, W / 2, H / 2, H * 0.5, H * 0.34, 10, 0.15);
    fillStroke(cr, Rgb::hex(0xE8322E), Rgb::hex(0x6B0000), H * 0.04);
    TextStyle st = logoStyle(H * 0.45, Rgb::hex(0xFFE14D));
    drawText(cr, "VS", W * 0.15, H * 0.15, W * 0.7, H * 0.7, st);
}

void titleWord(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    std::string word = job.arg("word", "ARCADE");
    // The image's proportions choose the design: 300 by 150 gives 0.5 and the cup with a ribbon,
    // 300 by 90 gives 0.3 and the plain purple pill.
    bool tall = H / W > 0.4;
    if (tall) {
        // The tournament title: a cup badge with the word on a ribbon.
        drawIcon(cr, "trophy", W / 2, H * 0.3, H * 0.5, Rgb::hex(0xFFC21F));
        roundedRect(cr, W * 0.02, H * 0.52, W * 0.96, H * 0.4, H * 0.12);
        fillStroke(cr, Rgb::hex(0xE8322E), Rgb::hex(0x6B0000), H * 0.025);
        drawText(cr, word, W * 0.06, H * 0.54, W * 0.88, H * 0.36, logoStyle(H * 0.24, Rgb(1, 1, 1)));
    } else {
        roundedRect(cr, W * 0.02, H * 0.08, W * 0.96, H * 0.84, H * 0.42);
        fillStroke(cr, Rgb::hex(0x9B4BE0), Rgb::hex(0x3A0E6B), H * 0.05);
        drawText(cr, word, W * 0.08, H * 0.1, W * 0.84, H * 0.8, logoStyle(H * 0.6, Rgb::hex(0xFFE14D)));
    }
}

void bracketPlate(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    bool player = job.boolArg("player");
    Rgb base = player ? Rgb::hex(0xFF9A1F) : Rgb::hex(0x134A9C);
    // A tab pointing right (the right columns mirror it), with room for the face on its left; the
    // point is short so the name, which ends 8% in from the right, sits on the plate's straight part.
    cairo_move_to(cr, W * 0.02, H * 0.1);
    cairo_line_to(cr, W * 0.93, H * 0.1);
    cairo_line_to(cr, W * 0.99, H * 0.5);
    cairo_line_to(cr, W * 0.93, H * 0.9);
    cairo_line_to(cr, W * 0.02, H * 0.9);
    cairo_close_path(cr);
    fillVerticalStroked(cr, H * 0.1, H * 0.9, base.lighter(0.25), base.darker(0.15), Rgb(1, 1, 1, 0.9), H * 0.06);
}

void arrow(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    // Points up, away from the ball it stands on (its anchor is the bottom middle).
    cairo_move_to(cr, W * 0.5, H * 0.02);
    cairo_line_to(cr, W * 0.95, H * 0.3);
    cairo_line_to(cr, W * 0.68, H * 0.3);
    cairo_line_to(cr, W * 0.62, H * 0.96);
    cairo_line_to(cr, W * 0.38, H * 0.96);
    cairo_line_to(cr, W * 0.32, H * 0.3);
    cairo_line_to(cr, W * 0.05, H * 0.3);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    // The fill thins to an alpha of 0.6 towards the tail, while the outline stays opaque. The path
    // was copied above because the outline needs it again after the fill.
    fillVertical(cr, 0, H, Rgb::hex(0xFFE14D), Rgb::hex(0xFF6A00, 0.6));
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setColor(cr, Rgb::hex(0x14214D));
    cairo_set_line_width(cr, W * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void finger(cairo_t* cr, const Job& job) {
    double s = job.w();
    cairo_save(cr);
    cairo_scale(cr, s / 100.0, s / 100.0);
    Rgb skin = Rgb::hex(0xF6D3B3), line = Rgb::hex(0x7A4A2A);
    // A pointing hand: the fingertip at the top middle, where the touch lands.
    cairo_move_to(cr, 42, 12);
    // The control points at y 2 pull the curve up only to 4.5, so the fingertip is at 49, 4.5 on
    // the 100-unit grid; that is the spot to line up with the touch.
    cairo_curve_to(cr, 42, 2, 56, 2, 56, 12);
    cairo_line_to(cr, 56, 44);
    cairo_curve_to(cr, 60, 38, 70, 40, 70, 48);
    cairo_curve_to(cr, 74, 42, 84, 44, 84, 54);
    cairo_curve_to(cr, 88, 50, 96, 54, 94, 64);
    cairo_line_to(cr, 90, 80);
    cairo_curve_to(cr, 86, 94, 72, 98, 58, 98);
    cairo_line_to(cr, 46, 98);
    cairo_curve_to(cr, 36, 98, 30, 92, 26, 84);
    cairo_line_to(cr, 14, 62);
    cairo_curve_to(cr, 10, 54, 18, 48, 26, 56);
    cairo_line_to(cr, 42, 70);
    cairo_close_path(cr);
    fillStroke(cr, skin, line, 3.5);
    ellipse(cr, 49, 12, 4.5, 5);
    setColor(cr, Rgb(1, 1, 1, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// The keys are the draw names used in the inventory, so renaming one here makes its images fail
// with "no drawer named". Assigning through [] silently replaces an entry that already has the
// same name, so names have to be unique across the whole table.
void addMenuDrawers(DrawerTable& t) {
    t["maker_logo"] = makerLogo;
    t["game_title"] = gameTitle;
    t["share_picture"] = sharePicture;
    t["coin"] = coin;
    t["bottom_bar"] = bottomBar;
    t["round_button"] = roundButton;
    t["mode_button"] = modeButton;
    t["toggle_sheet"] = toggleSheet;
    t["flag_sheet"] = flagSheet;
    t["digit_icon_sheet"] = digitIconSheet;
    t["difficulty_sheet"] = difficultySheet;
    t["disc"] = disc;
    t["rays"] = rays;
    t["padlock"] = padlock;
    t["unlock_button"] = unlockButton;
    t["random_slot"] = randomSlot;
    t["fire_burst"] = fireBurst;
    t["star"] = starImage;
    t["cup"] = cup;
    t["versus_sign"] = versusSign;
    t["title_word"] = titleWord;
    t["bracket_plate"] = bracketPlate;
    t["arrow"] = arrow;
    t["finger"] = finger;
}

}  // namespace imagegen
