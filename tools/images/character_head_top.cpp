// The head seen from straight above: crown, hair, ears and headwear, with at most a nose tip or a
// brim at the front (+y). The court turns the near player's sheet by 180, so nothing here may read
// as a face; a face drawn at the front edge looks like a bearded face turned upside down.
#include "tools/images/character_art.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;

// The bumpy outline of curly hair: count lobes round a circle.
void lobes(cairo_t* cr, double cx, double cy, double ring, double lobe, int count) {
    for (int i = 0; i < count; ++i) {
        double a = i * 2 * kPi / count;
        circle(cr, cx + std::cos(a) * ring, cy + std::sin(a) * ring, lobe);
    }
}

// Combed strands running back from the hairline to the crown, and a soft shine.
void hairStrands(cairo_t* cr, const Look& look, double r) {
    cairo_save(cr);
    circle(cr, 0, 0, r * 0.96);
    cairo_clip(cr);
    setColor(cr, outlineOf(look.hair).withAlpha(0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -3; i <= 3; ++i) {
        double x = i * r * 0.24;
        cairo_move_to(cr, x, r * 0.85);
        cairo_curve_to(cr, x * 1.1, r * 0.2, x * 0.7, -r * 0.4, x * 0.25, -r * 0.8);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipse(cr, -r * 0.32, -r * 0.1, r * 0.28, r * 0.45);
    setColor(cr, Rgb(1, 1, 1, 0.2));
    cairo_fill(cr);
}

void ears(cairo_t* cr, const Look& look, double r, double y = 0.1) {
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * r * 0.98, r * y, r * 0.16, r * 0.24);
        fillStroke(cr, look.skin, outlineOf(look.skin), 3);
    }
}

// The tip of the nose just showing past the front of the head.
void noseTip(cairo_t* cr, const Rgb& skin, double r) {
    ellipse(cr, 0, r * 0.98, r * 0.16, r * 0.13);
    fillStroke(cr, skin, outlineOf(skin), 3);
}

void disc(cairo_t* cr, double r, const Rgb& c, double width = 4) {
    circle(cr, 0, 0, r);
    fillStroke(cr, c, outlineOf(c), width);
}

// A band round the head's widest line: from above, a ring at the head's rim.
void headRing(cairo_t* cr, double r, const Rgb& c) {
    circle(cr, 0, 0, r * 0.93);
    cairo_set_line_width(cr, r * 0.16);
    setColor(cr, outlineOf(c));
    cairo_stroke(cr);
    circle(cr, 0, 0, r * 0.93);
    cairo_set_line_width(cr, r * 0.1);
    setColor(cr, c);
    cairo_stroke(cr);
}

// Hair that falls or hangs behind the head, drawn before it.
void hairBehind(cairo_t* cr, const Look& look, double r) {
    Rgb hair = look.hair, ho = outlineOf(hair);
    switch (look.hairStyle) {
    case Hair::Long:  // down over the back, as wide as the shoulders allow
        cairo_move_to(cr, -r * 1.05, r * 0.1);
        cairo_curve_to(cr, -r * 1.25, -r * 0.8, -r * 0.9, -r * 1.55, 0, -r * 1.6);
        cairo_curve_to(cr, r * 0.9, -r * 1.55, r * 1.25, -r * 0.8, r * 1.05, r * 0.1);
        cairo_close_path(cr);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Ponytail:
        ellipse(cr, 0, -r * 1.3, r * 0.3, r * 0.55);
        fillStroke(cr, hair, ho, 3.5);
        ellipse(cr, 0, -r * 0.9, r * 0.22, r * 0.12);
        fillStroke(cr, look.trim, outlineOf(look.trim), 2.5);
        break;
    case Hair::Pigtails:
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.15, -r * 0.25, r * 0.3, r * 0.5);
            fillStroke(cr, hair, ho, 3.5);
        }
        break;
    case Hair::Braid:  // over the left shoulder, as the front view shows it
        for (int i = 0; i < 5; ++i) {
            ellipse(cr, r * (0.75 + i * 0.1), r * (0.35 + i * 0.28) - r * 0.6, r * 0.2, r * 0.17);
            fillStroke(cr, hair, ho, 3);
        }
        break;
    case Hair::Dreads:
        for (int i = 0; i < 11; ++i) {
            double a = kPi * 0.9 + i * kPi * 1.2 / 10;
            cairo_move_to(cr, std::cos(a) * r * 0.6, std::sin(a) * r * 0.6);
            cairo_line_to(cr, std::cos(a) * r * 1.5, std::sin(a) * r * 1.4);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, hair, 10, ho, 15);
        break;
    case Hair::Bob:
        ellipse(cr, 0, -r * 0.05, r * 1.15, r * 1.08);
        fillStroke(cr, hair, ho, 3.5);
        break;
    default:
        break;
    }
}

// The crown of the head in the hair's shape.
void hairCrown(cairo_t* cr, const Look& look, double r) {
    Rgb hair = look.hair, ho = outlineOf(hair);
    switch (look.hairStyle) {
    case Hair::Bald:
        disc(cr, r, look.skin);
        ellipse(cr, -r * 0.3, -r * 0.25, r * 0.3, r * 0.4);
        setColor(cr, Rgb(1, 1, 1, 0.3));
        cairo_fill(cr);
        return;
    case Hair::Mohawk:  // shaved sides, a crest from brow to nape
        disc(cr, r, look.skin);
        roundedRect(cr, -r * 0.22, -r * 1.08, r * 0.44, r * 1.9, r * 0.2);
        fillStroke(cr, hair, ho, 3);
        setColor(cr, ho.withAlpha(0.6));
        cairo_set_line_width(cr, 2);
        for (double y = -r * 0.9; y < r * 0.75; y += r * 0.22) {
            cairo_move_to(cr, -r * 0.12, y + r * 0.1);
            cairo_line_to(cr, 0, y);
            cairo_line_to(cr, r * 0.12, y + r * 0.1);
        }
        cairo_stroke(cr);
        return;
    case Hair::Spiky:
        star(cr, 0, 0, r * 1.14, r * 0.88, 11, 0.15);
        fillStroke(cr, hair, ho, 3.5);
        setColor(cr, ho.withAlpha(0.4));
        cairo_set_line_width(cr, 2.5);
        for (int i = 0; i < 11; ++i) {
            double a = 0.15 + i * 2 * kPi / 11 - kPi / 2;
            cairo_move_to(cr, std::cos(a) * r * 0.25, std::sin(a) * r * 0.25);
            cairo_line_to(cr, std::cos(a) * r * 0.8, std::sin(a) * r * 0.8);
        }
        cairo_stroke(cr);
        return;
    case Hair::Curly:
        lobes(cr, 0, 0, r * 0.82, r * 0.3, 12);
        circle(cr, 0, 0, r * 0.85);
        fillStroke(cr, hair, ho, 3);
        setColor(cr, ho.withAlpha(0.5));
        lobes(cr, 0, 0, r * 0.45, r * 0.1, 7);
        cairo_fill(cr);
        return;
    case Hair::Afro:
        lobes(cr, 0, -r * 0.05, r * 1.05, r * 0.38, 16);
        circle(cr, 0, -r * 0.05, r * 1.1);
        fillStroke(cr, hair, ho, 3);
        setColor(cr, ho.withAlpha(0.45));
        lobes(cr, 0, -r * 0.05, r * 0.6, r * 0.12, 9);
        cairo_fill(cr);
        return;
    case Hair::Bun:
        disc(cr, r, hair, 3.5);
        hairStrands(cr, look, r);
        circle(cr, 0, -r * 0.45, r * 0.42);
        fillStroke(cr, hair, ho, 3.5);
        lobes(cr, 0, -r * 0.45, r * 0.18, r * 0.06, 5);
        setColor(cr, ho.withAlpha(0.5));
        cairo_fill(cr);
        return;
    default:  // short, long, ponytail, bob, pigtails, braid, dreads: a full head of combed hair
        disc(cr, r, hair, 3.5);
        hairStrands(cr, look, r);
        return;
    }
}

void headwear(cairo_t* cr, const Look& look, double r) {
    const Rgb& hat = look.hat;
    switch (look.hatStyle) {
    case Hat::Cap:
    case Hat::CapBack: {
        // The crown of the cap over the top of the head, its brim out past the front (or the back).
        double dir = look.hatStyle == Hat::Cap ? 1 : -1;
        ellipse(cr, 0, dir * r * 0.98, r * 0.68, r * 0.36);
        fillStroke(cr, hat.darker(0.15), outlineOf(hat), 3.5);
        circle(cr, 0, -dir * r * 0.04, r * 0.84);
        fillStroke(cr, hat, outlineOf(hat), 3.5);
        setColor(cr, outlineOf(hat).withAlpha(0.5));
        cairo_set_line_width(cr, 2);
        for (int i = 0; i < 3; ++i) {
            double a = i * kPi / 3;
            cairo_move_to(cr, std::cos(a) * r * 0.8, -dir * r * 0.04 + std::sin(a) * r * 0.8);
            cairo_line_to(cr, -std::cos(a) * r * 0.8, -dir * r * 0.04 - std::sin(a) * r * 0.8);
        }
        cairo_stroke(cr);
        circle(cr, 0, -dir * r * 0.04, r * 0.1);
        setColor(cr, hat.darker(0.35));
        cairo_fill(cr);
        break;
    }
    case Hat::Visor:  // a band with a brim at the front
        ellipse(cr, 0, r * 0.98, r * 0.7, r * 0.34);
        fillStroke(cr, hat, outlineOf(hat), 3.5);
        headRing(cr, r, hat);
        break;
    case Hat::Headband:
        headRing(cr, r, hat);
        break;
    case Hat::Tiara:
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, r * 0.78, kPi * 0.2, kPi * 0.8);
        cairo_set_line_width(cr, r * 0.12);
        setColor(cr, hat);
        cairo_stroke(cr);
        star(cr, 0, r * 0.78, r * 0.2, r * 0.1, 5, 0);
        fillStroke(cr, hat, Rgb(0.6, 0.45, 0), 2.5);
        circle(cr, 0, r * 0.78, r * 0.07);
        setColor(cr, Rgb::hex(0xE91E63));
        cairo_fill(cr);
        break;
    case Hat::Flower:  // behind the left ear, where the front view wears it
        flower(cr, r * 0.72, -r * 0.35, r * 0.22, r * 0.2, r * 0.12, hat, outlineOf(hat));
        break;
    case Hat::None:
        break;
    }
}

void personHead(cairo_t* cr, const Look& look, double r) {
    hairBehind(cr, look, r);
    ears(cr, look, r);
    noseTip(cr, look.skin, r);
    hairCrown(cr, look, r);
    headwear(cr, look, r);
}

}  // namespace

void drawHeadTop(cairo_t* cr, const Look& look, double r) {
    const Rgb skin = look.skin;
    switch (look.special) {
    case Special::None:
        personHead(cr, look, r);
        return;
    case Special::Monster: {
        for (int s = -1; s <= 1; s += 2) {  // horns curling out and back
            cairo_move_to(cr, s * r * 0.55, -r * 0.45);
            cairo_curve_to(cr, s * r * 1.2, -r * 0.6, s * r * 1.45, -r * 1.0, s * r * 1.3, -r * 1.4);
            cairo_curve_to(cr, s * r * 1.1, -r * 0.95, s * r * 0.95, -r * 0.8, s * r * 0.3, -r * 0.8);
            cairo_close_path(cr);
            fillStroke(cr, Rgb::hex(0xF5EBD0), Rgb::hex(0x8A7A50), 3.5);
        }
        noseTip(cr, skin, r);
        disc(cr, r, skin);
        setColor(cr, look.hair);
        for (int i = 0; i < 7; ++i) circle(cr, (i % 2 ? 1 : -1) * r * 0.12, -r * 0.7 + i * r * 0.2, r * 0.13);
        cairo_fill(cr);
        return;
    }
    case Special::Monkey:
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 1.0, r * 0.05, r * 0.34);
            fillStroke(cr, skin, outlineOf(skin), 3.5);
            circle(cr, s * r * 1.0, r * 0.05, r * 0.18);
            setColor(cr, look.trim);
            cairo_fill(cr);
        }
        ellipse(cr, 0, r * 0.88, r * 0.42, r * 0.26);  // the muzzle, just past the brow
        fillStroke(cr, look.trim, outlineOf(look.trim), 3);
        disc(cr, r, skin);
        lobes(cr, 0, -r * 0.15, r * 0.35, r * 0.14, 6);
        setColor(cr, look.hair.withAlpha(0.7));
        cairo_fill(cr);
        return;
    case Special::Ninja:
        for (int s = -1; s <= 1; s += 2) {  // the headband's knot tails trail behind
            cairo_move_to(cr, s * 6, -r * 0.85);
            cairo_curve_to(cr, s * 20, -r * 1.4, s * 6, -r * 1.7, s * 26, -r * 2.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeOutlined(cr, look.trim, 10, outlineOf(look.trim), 15);
        }
        disc(cr, r, look.shirt);
        headRing(cr, r, look.trim);
        circle(cr, 0, -r * 0.93, r * 0.14);
        fillStroke(cr, look.trim, outlineOf(look.trim), 2.5);
        return;
    case Special::Alien:
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.3, -r * 0.3);
            cairo_line_to(cr, s * r * 0.9, -r * 1.5);
            cairo_set_line_width(cr, 5);
            setColor(cr, outlineOf(skin));
            cairo_stroke(cr);
            circle(cr, s * r * 0.9, -r * 1.5, r * 0.17);
            fillStroke(cr, look.trim, outlineOf(look.trim), 3);
        }
        circle(cr, 0, 0, r * 1.18);
        fillRadialStroked(cr, -r * 0.3, -r * 0.3, r * 1.4, skin.lighter(0.35), skin.darker(0.1), outlineOf(skin), 4);
        setColor(cr, skin.darker(0.2));
        for (int i = 0; i < 3; ++i) circle(cr, r * (0.35 - i * 0.3), r * (-0.5 + i * 0.35), r * 0.09);
        cairo_fill(cr);
        return;
    case Special::Robot:
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.05, 0, r * 0.28, r * 0.45);
            fillStroke(cr, look.racket, outlineOf(look.racket), 3.5);
        }
        roundedRect(cr, -r, -r, 2 * r, 2 * r, r * 0.45);
        fillVerticalStroked(cr, -r, r, skin.lighter(0.5), skin.darker(0.2), outlineOf(skin), 4);
        roundedRect(cr, -r * 0.7, r * 0.78, r * 1.4, r * 0.22, r * 0.1);  // the visor's top edge
        fillStroke(cr, Rgb(0.1, 0.15, 0.25), Rgb(0.05, 0.05, 0.1), 2.5);
        setColor(cr, outlineOf(skin).withAlpha(0.5));
        cairo_set_line_width(cr, 2.5);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * r * 0.3, -r * 0.7);
            cairo_line_to(cr, i * r * 0.3, -r * 0.3);
        }
        cairo_stroke(cr);
        circle(cr, 0, 0, r * 0.22);
        fillStroke(cr, Rgb(0.4, 0.45, 0.5), Rgb(0.2, 0.22, 0.25), 3);
        circle(cr, 0, 0, r * 0.11);
        setColor(cr, look.racket);
        cairo_fill(cr);
        return;
    case Special::Clown:
        for (int s = -1; s <= 1; s += 2) {
            for (int k = 0; k < 3; ++k) circle(cr, s * (r * 0.9 + k * 2), -r * 0.45 + k * r * 0.35, r * 0.38);
            fillStroke(cr, look.hair, outlineOf(look.hair), 3);
        }
        circle(cr, 0, r * 0.98, r * 0.2);  // the red nose
        fillStroke(cr, Rgb::hex(0xFF1744), Rgb::hex(0x8E0000), 3);
        disc(cr, r, skin);
        circle(cr, 0, -r * 0.05, r * 0.55);  // the cone hat from above: a ring and its pompom
        fillRadialStroked(cr, -r * 0.15, -r * 0.2, r * 0.7, Rgb::hex(0x64B5F6), Rgb::hex(0x1565C0),
                          Rgb::hex(0x0D47A1), 3);
        circle(cr, 0, -r * 0.05, r * 0.18);
        fillStroke(cr, Rgb::hex(0xFFEB3B), Rgb::hex(0xB59A00), 2.5);
        return;
    case Special::Hero:
        for (int s = -1; s <= 1; s += 2) {  // the mask's ties
            cairo_move_to(cr, 0, -r * 0.9);
            cairo_line_to(cr, s * r * 0.35, -r * 1.35);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeOutlined(cr, Rgb(0.1, 0.1, 0.2), 7, Rgb(0, 0, 0), 10);
        }
        personHead(cr, look, r);
        return;
    case Special::Spartan:
        disc(cr, r * 1.02, look.hair);
        ellipse(cr, 0, r * 0.92, r * 0.16, r * 0.12);  // the nose guard
        fillStroke(cr, look.hair.darker(0.1), outlineOf(look.hair), 2.5);
        ellipse(cr, -r * 0.3, -r * 0.2, r * 0.28, r * 0.4);
        setColor(cr, Rgb(1, 1, 1, 0.3));
        cairo_fill(cr);
        // The crest from the brow back over the crown.
        roundedRect(cr, -r * 0.2, -r * 1.45, r * 0.4, r * 2.2, r * 0.2);
        fillStroke(cr, look.trim, outlineOf(look.trim), 3.5);
        setColor(cr, look.trim.darker(0.3));
        cairo_set_line_width(cr, 2);
        for (double y = -r * 1.35; y < r * 0.7; y += 8) {
            cairo_move_to(cr, -r * 0.14, y);
            cairo_line_to(cr, r * 0.14, y + 4);
        }
        cairo_stroke(cr);
        return;
    case Special::Fuzz:
        return;  // the fuzz ball is all body
    }
}

}  // namespace imagegen
