// Front views of the characters: the menu's jumping dancer (9 frames) and the round face badge.
#include "tools/images/character_art.h"
#include "tools/images/drawers.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;
double deg(double d) { return d * kPi / 180.0; }
// Characters whose outfit covers the arms. drawDancer paints their arms and hands in the shirt
// colour; the others show skin.
bool suited(const Look& l) {
    return l.special == Special::Ninja || l.special == Special::Robot || l.special == Special::Hero ||
           l.special == Special::Alien;
}

// Draws the hair that lies behind the head, around a head centre at (0, 0) with y growing
// downwards. It has to run before the head disc is painted, because the disc hides the inner part
// of these shapes. Styles not listed have nothing behind the head and get their look from
// hairFront alone; the afro has a part in both.
void hairBack(cairo_t* cr, const Look& look, double r) {
    Rgb hair = look.hair, ho = outlineOf(hair);
    switch (look.hairStyle) {
    case Hair::Long:
        roundedRect(cr, -r * 1.05, -r * 0.4, r * 2.1, r * 1.75, r * 0.5);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Ponytail:
        ellipse(cr, r * 1.05, r * 0.2, r * 0.3, r * 0.65);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Pigtails:
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.15, r * 0.35, r * 0.3, r * 0.55);
            fillStroke(cr, hair, ho, 3.5);
        }
        break;
    case Hair::Afro:
        // The centres are 22.5 degrees apart on an oval raised by 0.15 r. At the crown that is
        // about 0.41 r between neighbours, well under the 0.8 r diameter, so the puffs overlap
        // into a closed halo.
        for (int i = 0; i < 16; ++i) {
            double a = i * 2 * kPi / 16;
            circle(cr, std::cos(a) * r * 1.05, std::sin(a) * r * 0.95 - r * 0.15, r * 0.4);
        }
        fillStroke(cr, hair, ho, 3);
        break;
    case Hair::Bun:
        circle(cr, 0, -r * 1.05, r * 0.4);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Dreads:
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 3; ++k) {
                // Three strands a side, splayed outwards: they start at 0.70, 0.82 and 0.94 r and
                // end at 0.85, 1.01 and 1.17 r. All six are collected in one path, so they are
                // stroked together after the loop.
                cairo_move_to(cr, s * r * (0.7 + k * 0.12), -r * 0.3);
                cairo_line_to(cr, s * r * (0.85 + k * 0.16), r * 1.1);
            }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, hair, r * 0.17, ho, r * 0.26);
        break;
    default:
        break;
    }
}

// Draws both eyes on the line y. Each offset is multiplied by s, which mirrors the pair. The pupil
// sits at 0.34 r against 0.36 r for the white, and so looks slightly inwards. Callers pass a
// smaller r to shrink the eyes and bring them closer together, as the monkey and the ninja do.
void eyes(cairo_t* cr, const Look& look, double r, double y) {
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * r * 0.36, y, r * 0.17, r * 0.22);
        fillStroke(cr, Rgb(1, 1, 1), Rgb(0.15, 0.1, 0.1), 2.5);
        circle(cr, s * r * 0.34, y + r * 0.03, r * 0.11);
        setColor(cr, Rgb(0.1, 0.1, 0.15));
        cairo_fill(cr);
        circle(cr, s * r * 0.31, y - r * 0.03, r * 0.04);
        setColor(cr, Rgb(1, 1, 1));
        cairo_fill(cr);
        if (look.female) {
            cairo_move_to(cr, s * r * 0.5, y - r * 0.14);
            cairo_line_to(cr, s * r * 0.62, y - r * 0.24);
            cairo_set_line_width(cr, 3);
            setColor(cr, Rgb(0.1, 0.1, 0.1));
            cairo_stroke(cr);
        }
    }
}

// Draws an open grin just below y, with blush and moustache where the look has them. Cairo's
// angles grow towards +y, so 25 to 155 degrees is the lower part of the circle, and closing the
// path adds the straight upper lip. With r = 50 and y = 27.5 the centre is at 22.5 and the lowest
// point at 36.5. The moustache comes last, because it overlaps the lip.
void mouth(cairo_t* cr, const Look& look, double r, double y) {
    // cairo_arc joins itself to an existing current point with a line; starting a new subpath
    // prevents that stray stroke.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, y - r * 0.1, r * 0.28, deg(25), deg(155));
    cairo_close_path(cr);
    fillStroke(cr, Rgb::hex(0x8E2B2B), Rgb(0.3, 0.1, 0.1), 2.5);
    if (look.female) {
        circle(cr, -r * 0.6, y - r * 0.2, r * 0.13);
        circle(cr, r * 0.6, y - r * 0.2, r * 0.13);
        setColor(cr, Rgb(1, 0.4, 0.5, 0.4));
        cairo_fill(cr);
    }
    if (look.moustache) {
        ellipse(cr, -r * 0.18, y - r * 0.16, r * 0.2, r * 0.08);
        ellipse(cr, r * 0.18, y - r * 0.16, r * 0.2, r * 0.08);
        setColor(cr, look.hair);
        cairo_fill(cr);
    }
}

// Draws the hair over the forehead and then the hat over the hair. It belongs after the head disc,
// which would otherwise cover it. The two switches are independent, so any hair style can be
// combined with any hat.
void hairFront(cairo_t* cr, const Look& look, double r) {
    Rgb hair = look.hair, ho = outlineOf(hair);
    // Fills the scalp down to a wavy hairline, with fringe as its height: a more negative value
    // bares more forehead. With r = 50 and fringe = -22.5 the middle of the hairline is at -25.
    // The outline is deliberately larger than the head, since the clip at 1.04 r trims it to a
    // round cap that stands slightly proud of the skull.
    auto cap = [&](double fringe) {
        cairo_save(cr);
        circle(cr, 0, 0, r * 1.04);
        cairo_clip(cr);
        cairo_move_to(cr, -r * 1.1, r * 0.1);
        cairo_curve_to(cr, -r * 0.8, fringe, -r * 0.3, fringe + r * 0.1, 0, fringe - r * 0.05);
        cairo_curve_to(cr, r * 0.3, fringe + r * 0.1, r * 0.8, fringe, r * 1.1, r * 0.1);
        cairo_line_to(cr, r * 1.1, -r * 1.2);
        cairo_line_to(cr, -r * 1.1, -r * 1.2);
        cairo_close_path(cr);
        setColor(cr, hair);
        cairo_fill(cr);
        // Drops the clip again, which would otherwise cut off everything drawn later outside the
        // head, such as spikes and hats.
        cairo_restore(cr);
        ellipse(cr, -r * 0.35, -r * 0.6, r * 0.3, r * 0.12);
        setColor(cr, Rgb(1, 1, 1, 0.25));
        cairo_fill(cr);
    };
    switch (look.hairStyle) {
    case Hair::Bald:
        ellipse(cr, -r * 0.35, -r * 0.6, r * 0.3, r * 0.15);
        setColor(cr, Rgb(1, 1, 1, 0.35));
        cairo_fill(cr);
        break;
    case Hair::Mohawk:
        cairo_move_to(cr, -r * 0.22, -r * 0.8);
        for (int i = 0; i < 5; ++i) {
            // The height alternates between 1.45 r and 1.15 r over five points, which gives three
            // tall spikes with two notches between them.
            cairo_line_to(cr, -r * 0.22 + i * r * 0.11, -r * (1.45 - (i % 2) * 0.3));
        }
        cairo_line_to(cr, r * 0.22, -r * 0.8);
        cairo_close_path(cr);
        fillStroke(cr, hair, ho, 3);
        break;
    case Hair::Spiky:
        cap(-r * 0.35);
        // Seven triangles at 0.3 r spacing, each 0.4 r wide, so neighbours overlap at the base and
        // leave no gap above the cap. Tips alternate between 1.3 r and 1.15 r. The triangles can
        // stay open because cairo_fill closes each subpath itself.
        for (int i = 0; i < 7; ++i) {
            double x = -r * 0.9 + i * r * 0.3;
            cairo_move_to(cr, x - r * 0.2, -r * 0.5);
            cairo_line_to(cr, x, -r * 1.3 + (i % 2) * r * 0.15);
            cairo_line_to(cr, x + r * 0.2, -r * 0.5);
        }
        setColor(cr, hair);
        cairo_fill(cr);
        break;
    case Hair::Curly:
        for (int i = 0; i < 9; ++i) {
            // Runs from pi to 2 pi, where the sine is negative, so the curls follow the upper half
            // of the head from ear to ear: i = 0 is the left side, i = 4 the crown and i = 8 the
            // right side.
            double a = kPi + i * kPi / 8;
            circle(cr, std::cos(a) * r * 0.85, std::sin(a) * r * 0.8 - r * 0.05, r * 0.26);
        }
        fillStroke(cr, hair, ho, 2.5);
        break;
    case Hair::Afro:
        cap(-r * 0.4);
        break;
    case Hair::Bob:
        cap(-r * 0.3);
        for (int s = -1; s <= 1; s += 2) {
            // A rectangle is placed by its left edge, so mirroring needs two different x values:
            // the panels cover -1.08 to -0.62 r and 0.62 to 1.08 r.
            roundedRect(cr, s > 0 ? r * 0.62 : -r * 1.08, -r * 0.5, r * 0.46, r * 1.3, r * 0.22);
            fillStroke(cr, hair, ho, 3);
        }
        break;
    case Hair::Braid:
        cap(-r * 0.35);
        for (int i = 0; i < 5; ++i) {
            // Beads 0.28 r apart with a radius of 0.16 r overlap a little, and each one is painted
            // over the one before. The sideways zigzag of 3 is in drawing units and doesn't scale
            // with r.
            ellipse(cr, r * 0.95 + (i % 2 ? 3 : -3), r * (0.2 + i * 0.28), r * 0.16, r * 0.16);
            fillStroke(cr, hair, ho, 2.5);
        }
        break;
    default:
        // Long hair, ponytail, pigtails, bun and dreads land here: hairBack has drawn what sets
        // them apart, and the front needs just a plain cap.
        cap(look.female ? -r * 0.3 : -r * 0.45);
        break;
    }
    switch (look.hatStyle) {
    case Hat::Cap:
        // The crown rectangle ends at -0.35 r, and the brim, centred at -0.38 r and drawn
        // afterwards, covers that straight edge.
        fillRectOnDisc(cr, r * 1.04, -r * 1.2, -r * 1.2, r * 2.4, r * 0.85, look.hat);
        ellipse(cr, 0, -r * 0.38, r * 0.95, r * 0.2);
        fillStroke(cr, look.hat.darker(0.15), outlineOf(look.hat), 3);
        break;
    case Hat::CapBack:
        fillRectOnDisc(cr, r * 1.04, -r * 1.2, -r * 1.2, r * 2.4, r * 0.75, look.hat);
        roundedRect(cr, -r * 0.3, -r * 1.12, r * 0.6, r * 0.2, 4);
        fillStroke(cr, look.hat.darker(0.2), outlineOf(look.hat), 2);
        break;
    case Hat::Headband:
    case Hat::Visor:
        fillRectOnDisc(cr, r * 1.04, -r * 1.2, -r * 0.55, r * 2.4, r * 0.2, look.hat);
        if (look.hatStyle == Hat::Visor) {
            ellipse(cr, 0, -r * 0.36, r * 0.9, r * 0.16);
            fillStroke(cr, look.hat, outlineOf(look.hat), 3);
        }
        break;
    case Hat::Tiara:
        cairo_move_to(cr, -r * 0.5, -r * 0.7);
        cairo_line_to(cr, -r * 0.4, -r * 1.1);
        cairo_line_to(cr, -r * 0.2, -r * 0.85);
        cairo_line_to(cr, 0, -r * 1.25);
        cairo_line_to(cr, r * 0.2, -r * 0.85);
        cairo_line_to(cr, r * 0.4, -r * 1.1);
        cairo_line_to(cr, r * 0.5, -r * 0.7);
        cairo_close_path(cr);
        fillStroke(cr, look.hat, Rgb(0.6, 0.45, 0), 3);
        circle(cr, 0, -r * 0.88, r * 0.08);
        setColor(cr, Rgb::hex(0xE91E63));
        cairo_fill(cr);
        break;
    case Hat::Flower:
        flower(cr, r * 0.7, -r * 0.6, r * 0.16, r * 0.14, r * 0.09, look.hat, outlineOf(look.hat));
        break;
    case Hat::None:
        break;
    }
}

// Draws a complete front-view head for the look, painting from back to front. Characters with
// their own head shape finish inside their case and return. None and Fuzz break out to the
// ordinary human head below the switch, though drawHeadFront and drawDancer send Fuzz to fuzzBall
// before it gets here. A new special needs its own return, or the human head is painted over it.
void headSpecial(cairo_t* cr, const Look& look, double r) {
    Rgb skin = look.skin, so = outlineOf(skin);
    switch (look.special) {
    case Special::Monster:
        // The horns come before the head disc, so that the disc hides their roots.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.45, -r * 0.75);
            cairo_curve_to(cr, s * r * 0.8, -r * 1.2, s * r * 1.1, -r * 1.3, s * r * 1.2, -r * 1.6);
            cairo_curve_to(cr, s * r * 0.7, -r * 1.4, s * r * 0.4, -r * 1.2, s * r * 0.1, -r * 0.9);
            cairo_close_path(cr);
            fillStroke(cr, Rgb::hex(0xF5EBD0), Rgb::hex(0x8A7A50), 3);
        }
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, so, 4);
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 0.38, -r * 0.12, r * 0.24);
            fillStroke(cr, Rgb(1, 1, 0.8), Rgb(0.2, 0.3, 0.1), 3);
            circle(cr, s * r * 0.34, -r * 0.08, r * 0.1);
            setColor(cr, Rgb(0.8, 0.1, 0.1));
            cairo_fill(cr);
            cairo_move_to(cr, s * r * 0.1, -r * 0.42);
            cairo_line_to(cr, s * r * 0.62, -r * 0.52);
            cairo_set_line_width(cr, 5);
            setColor(cr, Rgb(0.1, 0.25, 0.05));
            cairo_stroke(cr);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, r * 0.2, r * 0.55, deg(20), deg(160));
        cairo_close_path(cr);
        fillStroke(cr, Rgb(0.25, 0.05, 0.05), Rgb(0.1, 0.2, 0.05), 3);
        // The fangs hang from the upper lip: the mouth's straight edge is at 0.2 r + 0.55 r *
        // sin(20), about 0.39 r, and the fangs start at 0.38 to 0.4 r and end at 0.58 r.
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.35, r * 0.38);
            cairo_line_to(cr, s * r * 0.25, r * 0.58);
            cairo_line_to(cr, s * r * 0.15, r * 0.4);
            cairo_close_path(cr);
        }
        setColor(cr, Rgb(1, 1, 1));
        cairo_fill(cr);
        return;
    case Special::Monkey:
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 1.0, 0, r * 0.38);
            fillStroke(cr, skin, so, 3.5);
            circle(cr, s * r * 1.0, 0, r * 0.22);
            setColor(cr, look.trim);
            cairo_fill(cr);
        }
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, so, 4);
        ellipse(cr, -r * 0.3, -r * 0.12, r * 0.36, r * 0.38);
        ellipse(cr, r * 0.3, -r * 0.12, r * 0.36, r * 0.38);
        ellipse(cr, 0, r * 0.38, r * 0.58, r * 0.42);
        setColor(cr, look.trim);
        cairo_fill(cr);
        // The reduced radius puts the eyes at 0.324 r from the middle, close to the centres of the
        // lighter patches at 0.3 r.
        eyes(cr, look, r * 0.9, -r * 0.12);
        circle(cr, -r * 0.1, r * 0.22, r * 0.05);
        circle(cr, r * 0.1, r * 0.22, r * 0.05);
        setColor(cr, Rgb(0.3, 0.2, 0.1));
        cairo_fill(cr);
        mouth(cr, look, r * 0.9, r * 0.5);
        return;
    case Special::Ninja:
        // The whole disc is the hood in the shirt colour, and the skin shows through a slot from
        // -0.38 r to 0.12 r. The eyes reach from about -0.33 r to 0.09 r, so they stay inside the
        // slot; moving or enlarging one means adjusting the other.
        circle(cr, 0, 0, r);
        fillStroke(cr, look.shirt, outlineOf(look.shirt), 4);
        roundedRect(cr, -r * 0.78, -r * 0.38, r * 1.56, r * 0.5, r * 0.2);
        setColor(cr, skin);
        cairo_fill(cr);
        eyes(cr, look, r * 0.95, -r * 0.12);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.15, -r * 0.38);
            cairo_line_to(cr, s * r * 0.6, -r * 0.48);
            cairo_set_line_width(cr, 4);
            setColor(cr, Rgb(0.05, 0.05, 0.05));
            cairo_stroke(cr);
        }
        fillRectOnDisc(cr, r * 1.02, -r * 1.1, -r * 0.75, r * 2.2, r * 0.24, look.trim);
        // Both loose ends of the headband start from the same knot at the right side and are
        // stroked together.
        cairo_move_to(cr, r * 0.9, -r * 0.6);
        cairo_curve_to(cr, r * 1.3, -r * 0.7, r * 1.4, -r * 0.2, r * 1.7, -r * 0.1);
        cairo_move_to(cr, r * 0.9, -r * 0.6);
        cairo_curve_to(cr, r * 1.2, -r * 0.4, r * 1.3, r * 0.1, r * 1.5, r * 0.3);
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, look.trim);
        cairo_stroke(cr);
        return;
    case Special::Alien: {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.35, -r * 0.85);
            cairo_line_to(cr, s * r * 0.75, -r * 1.5);
            cairo_set_line_width(cr, 5);
            setColor(cr, so);
            cairo_stroke(cr);
            circle(cr, s * r * 0.75, -r * 1.5, r * 0.16);
            fillStroke(cr, look.trim, outlineOf(look.trim), 3);
        }
        cairo_move_to(cr, 0, -r * 1.1);
        cairo_curve_to(cr, r * 1.3, -r * 1.1, r * 1.2, r * 0.4, 0, r * 0.95);
        cairo_curve_to(cr, -r * 1.2, r * 0.4, -r * 1.3, -r * 1.1, 0, -r * 1.1);
        fillStroke(cr, skin, so, 4);
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * r * 0.42, -r * 0.05);
            // About 31 degrees, mirrored by s: with y downwards this lowers the outer corner of
            // each eye and raises the inner one.
            cairo_rotate(cr, s * 0.55);
            ellipse(cr, 0, 0, r * 0.36, r * 0.22);
            setColor(cr, Rgb(0.05, 0.05, 0.1));
            cairo_fill(cr);
            ellipse(cr, -r * 0.1, -r * 0.07, r * 0.09, r * 0.05);
            setColor(cr, Rgb(1, 1, 1, 0.85));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, r * 0.45, r * 0.15, deg(20), deg(160));
        cairo_set_line_width(cr, 3);
        setColor(cr, Rgb(0.1, 0.2, 0.05));
        cairo_stroke(cr);
        return;
    }
    case Special::Robot: {
        // The side pieces are centred at 1.12 r, so the square head painted later covers their
        // inner part.
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.12, r * 0.1, r * 0.3, r * 0.55);
            fillStroke(cr, look.racket, outlineOf(look.racket), 3.5);
        }
        cairo_move_to(cr, 0, -r * 0.9);
        cairo_line_to(cr, 0, -r * 1.45);
        cairo_set_line_width(cr, 4);
        setColor(cr, Rgb(0.4, 0.45, 0.5));
        cairo_stroke(cr);
        circle(cr, 0, -r * 1.45, r * 0.12);
        setColor(cr, look.racket);
        cairo_fill(cr);
        roundedRect(cr, -r, -r, 2 * r, 2 * r, r * 0.45);
        fillVerticalStroked(cr, -r, r, skin.lighter(0.5), skin.darker(0.25), so, 4);
        roundedRect(cr, -r * 0.8, -r * 0.42, r * 1.6, r * 0.56, r * 0.25);
        fillStroke(cr, Rgb(0.1, 0.15, 0.25), Rgb(0.05, 0.05, 0.1), 3);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.36, -r * 0.14, r * 0.16, r * 0.12);
            setColor(cr, look.trim);
            cairo_fill(cr);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, r * 0.35, r * 0.25, deg(20), deg(160));
        cairo_set_line_width(cr, 4);
        setColor(cr, look.trim);
        cairo_stroke(cr);
        return;
    }
    case Special::Clown:
        for (int s = -1; s <= 1; s += 2) {
            // Three puffs a side, stepping outwards and down from (0.95 r, -0.5 r) to (1.15 r, 0.2
            // r). The face disc follows and covers their inner halves.
            for (int k = 0; k < 3; ++k) circle(cr, s * r * (0.95 + k * 0.1), -r * 0.5 + k * r * 0.35, r * 0.38);
            fillStroke(cr, look.hair, outlineOf(look.hair), 3);
        }
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, Rgb(0.6, 0.6, 0.6), 4);
        cairo_move_to(cr, -r * 0.45, -r * 0.8);
        cairo_line_to(cr, 0, -r * 1.75);
        cairo_line_to(cr, r * 0.45, -r * 0.8);
        cairo_close_path(cr);
        fillStroke(cr, Rgb::hex(0x1E88E5), Rgb::hex(0x0D47A1), 3);
        circle(cr, 0, -r * 1.75, r * 0.13);
        setColor(cr, Rgb::hex(0xFFEB3B));
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.36, -r * 0.55);
            cairo_line_to(cr, s * r * 0.36, r * 0.15);
            cairo_set_line_width(cr, 4);
            setColor(cr, Rgb::hex(0x1E88E5));
            cairo_stroke(cr);
        }
        // The eyes go over the vertical stripes, leaving a piece of stripe visible above and below
        // each one.
        eyes(cr, look, r, -r * 0.18);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, r * 0.15, r * 0.55, deg(15), deg(165));
        cairo_close_path(cr);
        fillStroke(cr, Rgb::hex(0xE53935), Rgb::hex(0x8E0000), 3);
        // The nose reaches down to 0.3 r, just past the mouth's upper edge at about 0.29 r, so it
        // has to be painted after the mouth.
        circle(cr, 0, r * 0.12, r * 0.18);
        fillStroke(cr, Rgb::hex(0xFF1744), Rgb::hex(0x8E0000), 3);
        return;
    case Special::Hero:
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, so, 4);
        // Hair goes on before the mask, so the fringe can't cover it. The mask has its own white
        // eye shapes in place of the usual eyes.
        hairFront(cr, look, r);
        roundedRect(cr, -r * 0.85, -r * 0.38, r * 1.7, r * 0.42, r * 0.2);
        setColor(cr, Rgb(0.05, 0.05, 0.15));
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.36, -r * 0.17, r * 0.16, r * 0.1);
            setColor(cr, Rgb(1, 1, 1));
            cairo_fill(cr);
        }
        mouth(cr, look, r, r * 0.5);
        return;
    case Special::Spartan:
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, so, 4);
        eyes(cr, look, r, -r * 0.05);
        mouth(cr, look, r, r * 0.55);
        // Helmet with cheek guards and a plume.
        cairo_move_to(cr, -r * 1.05, r * 0.6);
        cairo_line_to(cr, -r * 1.05, -r * 0.2);
        cairo_curve_to(cr, -r * 1.05, -r * 1.3, r * 1.05, -r * 1.3, r * 1.05, -r * 0.2);
        cairo_line_to(cr, r * 1.05, r * 0.6);
        // From here the path turns back along the inside, leaving an opening between -0.6 r and
        // 0.6 r below -0.35 r. The face is already painted and shows through it.
        cairo_line_to(cr, r * 0.6, r * 0.6);
        cairo_line_to(cr, r * 0.6, -r * 0.35);
        cairo_line_to(cr, -r * 0.6, -r * 0.35);
        cairo_line_to(cr, -r * 0.6, r * 0.6);
        cairo_close_path(cr);
        fillStroke(cr, look.hair, outlineOf(look.hair), 4);
        cairo_move_to(cr, -r * 0.9, -r * 0.9);
        cairo_curve_to(cr, -r * 0.6, -r * 1.8, r * 0.6, -r * 1.8, r * 1.3, -r * 0.9);
        cairo_curve_to(cr, r * 0.6, -r * 1.25, -r * 0.5, -r * 1.25, -r * 0.9, -r * 0.9);
        fillStroke(cr, look.trim, outlineOf(look.trim), 3);
        return;
    case Special::Fuzz:
    case Special::None:
        break;
    }
    // The order matters for the ordinary head: back hair, ears, the disc that hides their inner
    // halves, the features, and last the front hair and hat.
    hairBack(cr, look, r);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * r * 0.98, r * 0.05, r * 0.18);
        fillStroke(cr, skin, so, 3);
    }
    circle(cr, 0, 0, r);
    fillStroke(cr, skin, so, 4);
    eyes(cr, look, r, -r * 0.02);
    cairo_move_to(cr, 0, r * 0.12);
    cairo_line_to(cr, -r * 0.07, r * 0.28);
    cairo_line_to(cr, r * 0.04, r * 0.3);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, skin.darker(0.3));
    cairo_stroke(cr);
    mouth(cr, look, r, r * 0.55);
    hairFront(cr, look, r);
}

// Draws the furry ball centred on (0, 0): 64 steps with the radius switching between 1.08 r and
// 0.94 r make 32 tufts. The generator is started with the same number on each call, so the fur
// keeps its shape from one dance frame to the next. The random offset of up to 2 units isn't
// scaled by r, which makes a small ball look relatively rougher.
void fuzzBall(cairo_t* cr, const Look& look, double r, bool withFace) {
    Rng rng(30);
    const int n = 64;
    for (int i = 0; i <= n; ++i) {
        double a = i * 2 * kPi / n;
        double rr = r * ((i % 2 == 0) ? 1.08 : 0.94) + rng.uniform(-2, 2);
        if (i == 0) cairo_move_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        else cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillRadialStroked(cr, -r * 0.3, -r * 0.35, r * 1.4, look.skin.lighter(0.4), look.hair, outlineOf(look.hair), 3);
    if (!withFace) return;
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * r * 0.32, -r * 0.15, r * 0.24, r * 0.3);
        fillStroke(cr, Rgb(1, 1, 1), Rgb(0.3, 0.1, 0.2), 3);
        circle(cr, s * r * 0.28, -r * 0.1, r * 0.13);
        setColor(cr, Rgb(0.08, 0.05, 0.1));
        cairo_fill(cr);
        circle(cr, s * r * 0.24, -r * 0.16, r * 0.05);
        setColor(cr, Rgb(1, 1, 1));
        cairo_fill(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, r * 0.25, r * 0.3, deg(20), deg(160));
    cairo_close_path(cr);
    fillStroke(cr, Rgb::hex(0x8E2B4B), Rgb(0.3, 0.1, 0.2), 3);
}

// Draws a racket held at (hx, hy) and pointing along angle. The handle runs from 6 units behind
// the hand to 34 in front. The head's centre is 62 away with a half-length of 32, so its near rim
// is at 30 and overlaps the handle by 4 units, and its tip is at 94.
void frontRacket(cairo_t* cr, double hx, double hy, double angle, const Look& look) {
    double ux = std::cos(angle), uy = std::sin(angle);
    cairo_move_to(cr, hx - ux * 6, hy - uy * 6);
    cairo_line_to(cr, hx + ux * 34, hy + uy * 34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    setColor(cr, Rgb(0.15, 0.15, 0.18));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, hx + ux * 62, hy + uy * 62);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, 32, 25);
    setColor(cr, Rgb(1, 1, 1, 0.3));
    // Keeps the ellipse as the current path, because the clip for the strings uses it next.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, Rgb(1, 1, 1, 0.9));
    // One loop lays both directions of string over the full -32 to 32 range; the clip cuts off
    // whatever lies outside the oval head.
    for (double s = -32; s <= 32; s += 7) {
        cairo_move_to(cr, s, -30);
        cairo_line_to(cr, s, 30);
        cairo_move_to(cr, -32, s);
        cairo_line_to(cr, 32, s);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // cairo_clip consumed the first ellipse, so the rim needs it again. By now the clip is gone
    // too, otherwise the outer half of the rim would be missing.
    ellipse(cr, 0, 0, 32, 25);
    strokeOutlined(cr, look.racket, 5.5, Rgb(0.12, 0.12, 0.14), 9);
    cairo_restore(cr);
}

// Strokes the same line twice, first 6 units wider in the dark colour, which leaves a 3-unit
// outline on both sides. cairo_stroke clears the path, hence the repeated move and line. The round
// caps soften the ends where they meet hands and feet.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w + 6);
    setColor(cr, outlineOf(c));
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w);
    setColor(cr, c);
    cairo_stroke(cr);
}

// Draws one dance frame with the ground point at (200, 248), the body upwards in negative y. One
// sine arc drives the whole pose: jump is 0 at i = 0, about 0.71 at i = 2, 1 at i = 4 and back to
// 0 at i = 8. Parts are painted from back to front: shadow, cape or tail, legs, clothes, racket,
// arms, then head or ball.
void drawDancer(cairo_t* cr, const Look& look, int frame) {
    int i = frame - 1;  // 0..8, frame 1 is the still stance
    double jump = std::sin(kPi * i / 8.0);
    double lift = -20 * jump;
    double squash = (i == 0) ? 1.0 : 1.0 + 0.04 * jump;
    cairo_save(cr);
    cairo_translate(cr, 200, 248);
    // Ground shadow shrinks while in the air.
    ellipse(cr, 0, -2, 52 * (1 - 0.3 * jump), 7 * (1 - 0.3 * jump));
    setColor(cr, Rgb(0, 0, 0, 0.18));
    cairo_fill(cr);
    // The shadow is already drawn and stays on the ground. The lift comes before the scaling, so
    // characters of every size rise by the same 20 units.
    cairo_translate(cr, 0, lift);
    cairo_scale(cr, look.size * 0.86, look.size * 0.86 * squash);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rgb limbSkin = suited(look) ? look.shirt : look.skin;
    double raise = jump;  // arms go up with the jump
    double tuck = 10 * jump;
    // The cape is painted before the legs and body, so it hangs behind them. Its hem widens from
    // 58 to 78 units on each side at the top of the jump.
    if (look.special == Special::Hero || look.special == Special::Spartan) {
        cairo_move_to(cr, -34, -118);
        cairo_curve_to(cr, -60 - 20 * jump, -60, -66 - 25 * jump, -30, -58 - 20 * jump, -14);
        cairo_line_to(cr, 58 + 20 * jump, -14);
        cairo_curve_to(cr, 66 + 25 * jump, -30, 60 + 20 * jump, -60, 34, -118);
        cairo_close_path(cr);
        fillStroke(cr, look.trim, outlineOf(look.trim), 3.5);
    }
    if (look.special == Special::Monkey) {
        cairo_move_to(cr, 20, -50);
        cairo_curve_to(cr, 80, -40, 90, -110, 60, -130 + 10 * jump);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, look.skin, 8, outlineOf(look.skin), 14);
    }
    bool fuzz = look.special == Special::Fuzz;
    // Legs and shoes.
    Rgb legColor = (look.special == Special::None || look.special == Special::Clown) ? look.skin : look.shorts;
    for (int s = -1; s <= 1; s += 2) {
        double hipX = s * 16, hipY = fuzz ? -40 : -50;
        // At the peak tuck is 10, and the foot moves from (20, -12) to (26, -22), pulling up
        // towards the body on top of the lift.
        double footX = s * (20 + tuck * 0.6), footY = -12 - tuck;
        limb(cr, hipX, hipY, footX, footY, legColor, 15);
        ellipse(cr, footX + s * 6, footY + 2, 15, 9);
        Rgb shoe = (look.special == Special::Monster || look.special == Special::Monkey || fuzz) ? look.hair : look.shoes;
        fillStroke(cr, shoe, Rgb(0.2, 0.2, 0.25), 3);
    }
    double shoulderY = -112;
    double rsx = -32, lsx = 32;
    if (!fuzz) {
        // Shorts or skirt, then the shirt.
        if (look.female && look.special == Special::None) {
            cairo_move_to(cr, -26, -66);
            cairo_line_to(cr, 26, -66);
            cairo_line_to(cr, 36, -42);
            cairo_line_to(cr, -36, -42);
            cairo_close_path(cr);
        } else {
            roundedRect(cr, -28, -68, 56, 26, 6);
        }
        fillStroke(cr, look.shorts, outlineOf(look.shorts), 3);
        // The shirt overlaps the top 6 units of the shorts, so no gap shows at the waist.
        roundedRect(cr, -34, -124, 68, 62, 18);
        if (look.special == Special::Robot) {
            fillVerticalStroked(cr, -124, -62, look.shirt.lighter(0.5), look.shirt.darker(0.2),
                                outlineOf(look.shirt), 3.5);
            circle(cr, 0, -96, 9);
            setColor(cr, look.trim);
            cairo_fill(cr);
        } else {
            fillStroke(cr, look.shirt, outlineOf(look.shirt), 3.5);
            cairo_save(cr);
            // The clip is one unit inside the shirt's edge. Stripes can therefore run from -40 to
            // 40 and still end neatly at the rounded sides without painting over the outline.
            roundedRect(cr, -33, -123, 66, 60, 17);
            cairo_clip(cr);
            setColor(cr, look.trim);
            if (look.special == Special::Clown) {
                // The remainder picks the column at -20, 0 or 20 and the integer division picks
                // the row at -108 or -84.
                for (int k = 0; k < 6; ++k) circle(cr, -20 + (k % 3) * 20, -108 + (k / 3) * 24, 6);
                cairo_fill(cr);
            } else if (look.special == Special::Hero) {
                star(cr, 0, -96, 15, 7, 5);
                fillStroke(cr, Rgb::hex(0xFFD600), Rgb::hex(0xB71C1C), 2.5);
            } else if (look.special == Special::Spartan) {
                cairo_rectangle(cr, -40, -90, 80, 6);
                cairo_rectangle(cr, -40, -76, 80, 6);
                setColor(cr, look.shirt.lighter(0.35));
                cairo_fill(cr);
            } else if (look.special == Special::Monster || look.special == Special::Monkey) {
                ellipse(cr, 0, -90, 22, 24);
                cairo_fill(cr);
            } else if (look.special == Special::None) {
                cairo_rectangle(cr, -40, -84, 80, 7);
                cairo_fill(cr);
                cairo_new_sub_path(cr);
                // Half a circle around the middle of the shirt's top edge, bulging downwards as a
                // round collar.
                cairo_arc(cr, 0, -124, 14, 0, kPi);
                cairo_set_line_width(cr, 5);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
    } else {
        // Arms from the ball's upper flanks: any lower and the hanging racket reaches below the
        // ground, and the sheet's fitting shrinks the whole figure to keep it in the cell.
        shoulderY = -118;
        rsx = -84;
        lsx = 84;
    }
    // Arms: the racket arm on the character's right (the viewer's left).
    double ra = deg(150 + 70 * raise + (i % 2 ? 6 : -6) * (i > 0));
    // Angles turn clockwise on screen because y points down. The racket arm goes from 150 degrees,
    // left and down, to 214 at the peak (150 + 70 - 6), left and up; this arm goes from 30 to -40.
    // The 6-degree swing changes sign from frame to frame and is off in the still stance.
    double la = deg(30 - 70 * raise);
    double armLen = 46;
    double rhx = rsx + std::cos(ra) * armLen, rhy = shoulderY + std::sin(ra) * armLen;
    double lhx = lsx + std::cos(la) * armLen, lhy = shoulderY + std::sin(la) * armLen;
    // Drawn before the arms, so the hand covers the grip. In the still stance the racket points
    // 115 degrees, almost straight down; at the peak it is at 199, nearly level. For the fuzz ball
    // the still hand is at y = -118 + 23 = -95 and the racket reaches about 87 lower, just above
    // the ground.
    frontRacket(cr, rhx, rhy, ra - deg(35) + deg(20) * raise, look);
    limb(cr, rsx, shoulderY, rhx, rhy, limbSkin, 14);
    limb(cr, lsx, shoulderY, lhx, lhy, limbSkin, 14);
    circle(cr, rhx, rhy, 9);
    circle(cr, lhx, lhy, 9);
    fillStroke(cr, limbSkin, outlineOf(limbSkin), 3);
    if (fuzz) {
        cairo_save(cr);
        // As tall as the others' heads reach, the way it towers over its racket on court.
        cairo_translate(cr, 0, -116);
        // The ball comes last and covers the shoulders at 84 units from its middle and the tops of
        // the legs.
        fuzzBall(cr, look, 94, true);
        cairo_restore(cr);
    } else {
        cairo_save(cr);
        double headR = look.special == Special::Alien ? 54 : 50;
        // For a radius of 50 the centre is at -163 and the chin at -113, 11 units below the
        // shirt's top edge, so the head sits on the body without a neck.
        cairo_translate(cr, 0, -124 - headR * 0.78);
        // Nods about 3.4 degrees to one side at i = 1 and 5 and to the other at i = 3 and 7, and
        // is upright in between.
        cairo_rotate(cr, (i == 0 ? 0 : 0.06 * std::sin(kPi * i / 2)));
        headSpecial(cr, look, headR);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void drawHeadFront(cairo_t* cr, const Look& look, double r) {
    // Rounded joins keep pointed shapes such as the mohawk and the tiara from growing long mitred
    // corners. The setting stays on the context after the call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look.special == Special::Fuzz) fuzzBall(cr, look, r, true);
    else headSpecial(cr, look, r);
}

// The point 200, 248 has to match the translation in drawDancer. Frames are expected to run from 1
// to 9; a tenth would make the sine negative and sink the dancer below the ground.
void drawDanceSheet(cairo_t* cr, const Look& look, const SheetLayout& layout) {
    // Anchored on the point the dancer stands on, so a shrunk figure still stands on the same ground.
    forEachFrameFitted(cr, layout, 200, 248, 4, [&](cairo_t* c, int frame) { drawDancer(c, look, frame); });
}

void drawFace(cairo_t* cr, const Look& look, double size) {
    double c = size / 2;
    circle(cr, c, c, c * 0.96);
    fillRadial(cr, c, c * 0.8, c, look.shirt.lighter(0.45), look.shirt.darker(0.1));
    circle(cr, c, c, c * 0.92);
    // The ring is 0.1 c wide around 0.92 c, so it covers 0.87 to 0.97 c and hides the edge of the
    // backdrop at 0.96 c.
    cairo_set_line_width(cr, size * 0.05);
    setColor(cr, Rgb(1, 1, 1));
    cairo_stroke(cr);
    cairo_save(cr);
    circle(cr, c, c, c * 0.9);
    cairo_clip(cr);
    // The head sits 0.12 c below the middle, which leaves more room for hair and hats; whatever
    // passes 0.9 c is clipped.
    cairo_translate(cr, c, c * 1.12);
    double r = size * 0.3;
    // Line widths in the head code are fixed numbers, so the head is drawn at radius 50 and scaled
    // as a whole to keep its outlines in proportion. For size 200, r is 60 and the scale 1.2, and
    // an eyelash of width 3 comes out 3.6 wide.
    double scale = r / 50.0;
    cairo_scale(cr, scale, scale);
    drawHeadFront(cr, look, 50);
    cairo_restore(cr);
}

}  // namespace imagegen
