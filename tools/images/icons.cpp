/*
 * Paints a button pictogram by name as cairo paths in a box of 100 by 100 units, which a
 * translation and a scale map to the wanted place and size. A chain of name comparisons picks the
 * shape. Many branches pass a path-building lambda to shadowed or strokeShadowed, which run it
 * twice: first 4 units lower in translucent black, then in the caller's colour. Details with
 * colours of their own are painted afterwards so that they lie on top. One cairo_save and one
 * cairo_restore enclose it all, so a branch must not return early.
 */
#include "tools/images/icons.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;

// Layers the coin from the outside in, each layer covering the one before. Line widths are
// fractions of r, so the proportions hold at any size. The rim is stroked along the circle and
// half of it lies outside: with r = 44 it is 5.28 wide and reaches 46.64, still within the box's
// half width of 50.
void coinShape(cairo_t* cr, double cx, double cy, double r) {
    circle(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Rgb::hex(0xFFF3A0), Rgb::hex(0xE0A000));
    circle(cr, cx, cy, r);
    setColor(cr, Rgb::hex(0x9A6400));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.68);
    setColor(cr, Rgb::hex(0xC88A00));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    setColor(cr, Rgb::hex(0xFFF8D0));
    cairo_fill(cr);
}

}  // namespace

// The name must match exactly, including case. cairo_save does not cover the current path, so the
// caller has to arrive with an empty one, or its leftover segments are painted along with the
// first shape.
void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s, const Rgb& color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With s = 50 the factor is 0.5, so a line width of 12 comes out as 6 and the shadow offset of
    // 4 as 2. A size of 0 puts the cairo context into an error state, after which nothing more is
    // drawn on it.
    cairo_scale(cr, s / 100.0, s / 100.0);  // icons are drawn in a 100 x 100 box round (0, 0)
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The fallback dot at the end paints with this source; the two helpers below set the colour
    // again for themselves.
    setColor(cr, color);
    // The path comes as a callable because cairo_fill clears the current path, so the second copy
    // has to build it anew. All parts are filled in one go, so overlaps do not darken the shadow
    // twice. Under cairo's default winding rule overlapping parts must run the same way round, or
    // the overlap becomes a hole.
    auto shadowed = [&](auto&& path) {
        // A dark under-copy gives the white icons depth on any button colour.
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        path();
        setColor(cr, Rgb(0, 0, 0, 0.25));
        cairo_fill(cr);
        cairo_restore(cr);
        path();
        setColor(cr, color);
        cairo_fill(cr);
    };
    // The outline counterpart of shadowed. The width is set twice because cairo_restore drops the
    // first setting along with the offset. The second one outlives the call, so a later plain
    // stroke has to set its own width.
    auto strokeShadowed = [&](auto&& path, double width) {
        cairo_save(cr);
        cairo_translate(cr, 0, 4);
        path();
        cairo_set_line_width(cr, width);
        setColor(cr, Rgb(0, 0, 0, 0.25));
        cairo_stroke(cr);
        cairo_restore(cr);
        path();
        cairo_set_line_width(cr, width);
        setColor(cr, color);
        cairo_stroke(cr);
    };
    if (name == "back") {
        shadowed([&] {
            cairo_move_to(cr, -38, 0);
            cairo_line_to(cr, 0, -34);
            cairo_line_to(cr, 0, -14);
            cairo_line_to(cr, 36, -14);
            cairo_line_to(cr, 36, 14);
            cairo_line_to(cr, 0, 14);
            cairo_line_to(cr, 0, 34);
            cairo_close_path(cr);
        });
    } else if (name == "play" || name == "video") {
        if (name == "video") {
            shadowed([&] { roundedRect(cr, -42, -30, 84, 60, 12); });
            // A translucent black triangle darkens the card instead of cutting through it, so it
            // works with whatever colour the card has.
            setColor(cr, Rgb(0, 0, 0, 0.35));
            cairo_move_to(cr, -10, -16);
            cairo_line_to(cr, 18, 0);
            cairo_line_to(cr, -10, 16);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {
            shadowed([&] {
                cairo_move_to(cr, -24, -36);
                // The curves round the corners by hand, since the round line join set above
                // affects strokes but not fills.
                cairo_curve_to(cr, -24, -44, -18, -44, -12, -40);
                cairo_line_to(cr, 38, -6);
                cairo_curve_to(cr, 43, -2, 43, 2, 38, 6);
                cairo_line_to(cr, -12, 40);
                cairo_curve_to(cr, -18, 44, -24, 44, -24, 36);
                cairo_close_path(cr);
            });
        }
    } else if (name == "gear") {
        shadowed([&] {
            const int teeth = 8;
            // Sixteen arcs of 22.5 degrees alternate between radius 40 (tooth) and 30 (gap).
            // cairo_arc first draws a line from the current point to its own start, and that line
            // forms the straight flanks of the teeth.
            for (int i = 0; i < teeth * 2; ++i) {
                double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
                double r = (i % 2 == 0) ? 40 : 30;
                if (i == 0) cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
                cairo_arc(cr, 0, 0, r, a0, a1);
            }
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // The hub runs against the direction of the teeth, so the winding rule leaves it open.
            // cairo_new_sub_path keeps a line from the rim out of the path.
            cairo_arc_negative(cr, 0, 0, 13, 2 * kPi, 0);
            cairo_close_path(cr);
        });
    } else if (name == "person") {
        shadowed([&] {
            // The head ends at y = -18 + 18 = 0 and the shoulders start at y = 2, which leaves a
            // thin gap between them.
            circle(cr, 0, -18, 18);
            cairo_move_to(cr, -34, 38);
            cairo_curve_to(cr, -34, 4, -18, 2, 0, 2);
            cairo_curve_to(cr, 18, 2, 34, 4, 34, 38);
            cairo_close_path(cr);
        });
    } else if (name == "trophy") {
        shadowed([&] {
            cairo_move_to(cr, -28, -38);
            cairo_line_to(cr, 28, -38);
            cairo_curve_to(cr, 28, -6, 16, 8, 6, 12);
            cairo_line_to(cr, 6, 24);
            cairo_line_to(cr, 20, 30);
            cairo_line_to(cr, 20, 40);
            cairo_line_to(cr, -20, 40);
            cairo_line_to(cr, -20, 30);
            cairo_line_to(cr, -6, 24);
            cairo_line_to(cr, -6, 12);
            cairo_curve_to(cr, -16, 8, -28, -6, -28, -38);
            cairo_close_path(cr);
        });
        strokeShadowed([&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -28, -22, 12, kPi / 2, 3 * kPi / 2);
            cairo_new_sub_path(cr);
            // Going in the negative direction from the bottom to the top passes through the right
            // side, mirroring the left handle.
            cairo_arc_negative(cr, 28, -22, 12, kPi / 2, -kPi / 2);
        }, 7);
    } else if (name == "replay") {
        strokeShadowed([&] {
            cairo_new_sub_path(cr);
            // Sweeps from -54 to 243 degrees, leaving a gap of 63 degrees at the top for the arrow
            // head.
            cairo_arc(cr, 0, 2, 30, -kPi * 0.3, kPi * 1.35);
        }, 12);
        shadowed([&] {
            // Angle, centre and radius repeat those of the arc's start, about (17.6, -22.3), so a
            // change to the arc must be made here too.
            double a = -kPi * 0.3;
            double x = 30 * std::cos(a), y = 2 + 30 * std::sin(a);
            cairo_move_to(cr, x + 18, y - 10);
            cairo_line_to(cr, x - 4, y - 26);
            cairo_line_to(cr, x - 10, y + 6);
            cairo_close_path(cr);
        });
    } else if (name == "present") {
        shadowed([&] {
            cairo_rectangle(cr, -34, -10, 68, 48);
            // The lid reaches down to y = -8 while the box starts at -10, so no seam shows between
            // them.
            cairo_rectangle(cr, -40, -24, 80, 16);
        });
        setColor(cr, Rgb::hex(0xE53935));
        cairo_rectangle(cr, -7, -24, 14, 62);
        cairo_fill(cr);
        cairo_set_line_width(cr, 7);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -13, -32, 11, 0, 2 * kPi);
        // Without a new sub-path a line would join the two loops of the bow.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 13, -32, 11, 0, 2 * kPi);
        cairo_stroke(cr);
    } else if (name == "share") {
        strokeShadowed([&] {
            cairo_move_to(cr, 24, -26);
            cairo_line_to(cr, -22, 0);
            cairo_line_to(cr, 24, 26);
        }, 9);
        // The discs come after the links so that they cover the line ends.
        shadowed([&] {
            circle(cr, 26, -28, 14);
            circle(cr, -24, 0, 14);
            circle(cr, 26, 28, 14);
        });
    } else if (name == "single" || name == "racket") {
        cairo_save(cr);
        // Tilts the racket by about 34 degrees to the left. The shadow offset turns with it: (0,
        // 4) lands at about (2.3, 3.3).
        cairo_rotate(cr, -0.6);
        strokeShadowed([&] {
            ellipse(cr, 0, -14, 22, 28);
            cairo_move_to(cr, 0, 14);
            cairo_line_to(cr, 0, 44);
        }, 8);
        cairo_set_line_width(cr, 2.5);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 8, -38);
            cairo_line_to(cr, i * 8, 10);
            cairo_move_to(cr, -20, -14 + i * 9);
            cairo_line_to(cr, 20, -14 + i * 9);
        }
        cairo_save(cr);
        ellipse(cr, 0, -14, 20, 26);
        cairo_clip(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_restore(cr);
        // Drawn after the restore, so the ball's position is in the upright box, not in the tilted
        // one.
        circle(cr, 30, 26, 11);
        setColor(cr, Rgb::hex(0xD4F03A));
        cairo_fill(cr);
    } else if (name == "versus") {
        // The step of 2 gives just -1 and 1, two mirrored tilts about the origin, so the handles
        // cross there.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_rotate(cr, side * 0.6);
            strokeShadowed([&] {
                ellipse(cr, 0, -18, 18, 24);
                cairo_move_to(cr, 0, 6);
                cairo_line_to(cr, 0, 42);
            }, 7);
            cairo_restore(cr);
        }
        circle(cr, 0, -38, 9);
        setColor(cr, Rgb::hex(0xD4F03A));
        cairo_fill(cr);
    } else if (name == "ladder") {
        strokeShadowed([&] {
            cairo_move_to(cr, -22, 42);
            cairo_line_to(cr, -22, -42);
            cairo_move_to(cr, 22, 42);
            cairo_line_to(cr, 22, -42);
            for (int i = 0; i < 5; ++i) {
                // The rungs lie at y = -32, -15, 2, 19 and 36, all within the rails, which run
                // from -42 to 42.
                cairo_move_to(cr, -22, -32 + i * 17);
                cairo_line_to(cr, 22, -32 + i * 17);
            }
        }, 8);
        star(cr, 0, -44, 12, 5, 5);
        setColor(cr, Rgb::hex(0xFFD54F));
        cairo_fill(cr);
    } else if (name == "podium") {
        shadowed([&] {
            // The three blocks differ in height but share the base line y = 38: -14 + 52, 4 + 34
            // and 14 + 24. Keep each sum when changing a height.
            cairo_rectangle(cr, -14, -14, 28, 52);
            cairo_rectangle(cr, -44, 4, 30, 34);
            cairo_rectangle(cr, 14, 14, 30, 24);
        });
        star(cr, 0, -32, 14, 6, 5);
        setColor(cr, color);
        cairo_fill(cr);
    } else if (name == "star") {
        shadowed([&] { star(cr, 0, 0, 42, 18, 5); });
    } else if (name == "sound" || name == "music" || name == "vibration") {
        if (name == "sound") {
            shadowed([&] {
                cairo_move_to(cr, -38, -12);
                cairo_line_to(cr, -20, -12);
                cairo_line_to(cr, 2, -32);
                cairo_line_to(cr, 2, 32);
                cairo_line_to(cr, -20, 12);
                cairo_line_to(cr, -38, 12);
                cairo_close_path(cr);
            });
            strokeShadowed([&] {
                cairo_new_sub_path(cr);
                // Both waves share the centre (4, 0) and open about 46 degrees to either side;
                // separate sub-paths keep them unconnected.
                cairo_arc(cr, 4, 0, 18, -0.8, 0.8);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 4, 0, 32, -0.8, 0.8);
            }, 7);
        } else if (name == "music") {
            shadowed([&] {
                ellipse(cr, -20, 26, 14, 11);
                ellipse(cr, 24, 16, 14, 11);
                cairo_rectangle(cr, -10, -34, 7, 60);
                cairo_rectangle(cr, 33, -44, 7, 60);
                // The beam runs clockwise like cairo_rectangle, so its overlap with the stems
                // stays filled.
                cairo_move_to(cr, -10, -34);
                cairo_line_to(cr, 40, -44);
                cairo_line_to(cr, 40, -30);
                cairo_line_to(cr, -10, -20);
                cairo_close_path(cr);
            });
        } else {
            shadowed([&] { roundedRect(cr, -16, -36, 32, 72, 8); });
            setColor(cr, Rgb(0, 0, 0, 0.3));
            roundedRect(cr, -11, -28, 22, 50, 3);
            cairo_fill(cr);
            strokeShadowed([&] {
                // Multiplying x by sd mirrors one zigzag to both sides of the phone.
                for (int sd = -1; sd <= 1; sd += 2) {
                    cairo_move_to(cr, sd * 26, -20);
                    cairo_line_to(cr, sd * 32, -10);
                    cairo_line_to(cr, sd * 26, 0);
                    cairo_line_to(cr, sd * 32, 10);
                    cairo_line_to(cr, sd * 26, 20);
                }
            }, 5);
        }
    } else if (name == "plus") {
        shadowed([&] {
            roundedRect(cr, -10, -36, 20, 72, 6);
            roundedRect(cr, -36, -10, 72, 20, 6);
        });
    } else if (name == "friends") {
        // Our own generic mark for the social page: two friends side by side.
        shadowed([&] {
            circle(cr, -16, -16, 13);
            circle(cr, 18, -20, 15);
            cairo_move_to(cr, -42, 32);
            cairo_curve_to(cr, -42, 6, -30, 2, -16, 2);
            // Both pairs of shoulders form a single outline that dips to (2, 12) where the two
            // figures meet.
            cairo_curve_to(cr, -6, 2, 0, 6, 2, 12);
            cairo_curve_to(cr, 6, 2, 10, -2, 18, -2);
            cairo_curve_to(cr, 34, -2, 44, 6, 44, 32);
            cairo_close_path(cr);
        });
    } else if (name == "chat") {
        // Our own generic mark for the short-message page: a speech bubble with a line of text.
        shadowed([&] {
            roundedRect(cr, -40, -34, 80, 56, 18);
            cairo_move_to(cr, -16, 20);
            cairo_line_to(cr, -26, 40);
            cairo_line_to(cr, 4, 20);
            cairo_close_path(cr);
        });
        // Derived from the icon colour, so the dots follow it rather than staying one fixed tone.
        setColor(cr, color.darker(0.6).withAlpha(0.55));
        for (int i = 0; i < 3; ++i) circle(cr, -18 + i * 18, -6, 6);
        cairo_fill(cr);
    } else if (name == "fire") {
        shadowed([&] {
            cairo_move_to(cr, 0, 42);
            cairo_curve_to(cr, -30, 42, -38, 14, -26, -8);
            cairo_curve_to(cr, -20, 4, -12, 6, -10, 2);
            cairo_curve_to(cr, -14, -18, -4, -34, 6, -44);
            cairo_curve_to(cr, 8, -24, 30, -18, 32, 8);
            cairo_curve_to(cr, 34, 28, 22, 42, 0, 42);
            cairo_close_path(cr);
        });
        // The inner flame ends at y = 36 against 42 for the outer one, leaving a rim of the icon
        // colour below it.
        setColor(cr, Rgb::hex(0xFFD54F));
        cairo_move_to(cr, 0, 36);
        cairo_curve_to(cr, -16, 36, -18, 20, -10, 8);
        cairo_curve_to(cr, -4, 16, 4, 10, 4, -2);
        cairo_curve_to(cr, 14, 8, 18, 20, 14, 28);
        cairo_curve_to(cr, 10, 34, 6, 36, 0, 36);
        cairo_fill(cr);
    } else if (name == "zigzag") {
        shadowed([&] {
            cairo_move_to(cr, 10, -46);
            cairo_line_to(cr, -26, 4);
            cairo_line_to(cr, -2, 4);
            cairo_line_to(cr, -12, 46);
            cairo_line_to(cr, 28, -8);
            cairo_line_to(cr, 4, -8);
            cairo_line_to(cr, 16, -46);
            cairo_close_path(cr);
        });
    } else if (name == "curve") {
        strokeShadowed([&] {
            cairo_move_to(cr, -30, 34);
            cairo_curve_to(cr, -40, -10, 0, -30, 22, -18);
        }, 11);
        // The stroke's end (22, -18) lies inside this triangle, so the head has to be drawn second
        // to cover it.
        shadowed([&] {
            cairo_move_to(cr, 36, -10);
            cairo_line_to(cr, 10, -40);
            cairo_line_to(cr, 8, -2);
            cairo_close_path(cr);
        });
    } else if (name == "coin") {
        // The coin ignores the requested colour and gets no shadow.
        coinShape(cr, 0, 0, 44);
    } else if (name == "lock") {
        strokeShadowed([&] {
            cairo_new_sub_path(cr);
            // From pi to 2 pi cairo passes over the top, since y grows downwards. The left leg is
            // a separate sub-path meeting the arc at (-20, -12), where the round caps close the
            // joint.
            cairo_arc(cr, 0, -12, 20, kPi, 2 * kPi);
            cairo_line_to(cr, 20, 0);
            cairo_move_to(cr, -20, 0);
            cairo_line_to(cr, -20, -12);
        }, 10);
        // The body starts at y = -4 and is painted last, hiding the ends of the shackle's legs at
        // y = 0.
        shadowed([&] { roundedRect(cr, -32, -4, 64, 46, 8); });
    } else {
        circle(cr, 0, 0, 20);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace imagegen
