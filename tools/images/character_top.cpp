// The court sprites: characters seen from above, facing down the sheet (towards the net when
// standing at the top of the court). Frame layout is the game's: idle 1-8, lose 9-10, runs 11-22,
// swings 23-32, win 33-40.
#include "tools/images/character_art.h"
#include "tools/images/drawers.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;
double deg(double d) { return d * kPi / 180.0; }

struct Pose {
    double dx = 0, dy = 0, scale = 1, turn = 0;
    double racketAngle = deg(118), reach = 1, twist = 0;
    double otherAngle = deg(62), otherReach = 0.9;
    double stepL = 0, stepR = 0, spread = 0;
    double headDrop = 0, headShake = 0;
    bool racketOverhead = false;
    double overheadSpin = 0;
};

Pose poseFor(int frame) {
    Pose p;
    int f = frame;  // 1-based
    if (f >= 1 && f <= 8) {
        double t = 2 * kPi * (f - 1) / 8.0;
        p.scale = 1 + 0.02 * std::sin(t);
        p.racketAngle = deg(118 + 5 * std::sin(t));
        p.otherAngle = deg(62 - 4 * std::sin(t));
        p.dy = 2 * std::sin(t);
        p.stepL = 5 * std::sin(t);
        p.stepR = -5 * std::sin(t);
    } else if (f == 9 || f == 10) {
        p.headDrop = 12;
        p.racketAngle = deg(100);
        p.reach = 0.62;
        p.twist = deg(-8);
        p.otherAngle = deg(80);
        p.otherReach = 0.55;
        p.scale = 0.96;
        if (f == 9) { p.headShake = 8; p.turn = 0.05; }
    } else if (f >= 11 && f <= 22) {
        bool left = f <= 16;
        int i = left ? f - 11 : f - 17;
        double t = 2 * kPi * i / 6.0;
        double dir = left ? -1 : 1;
        p.dx = 10 * dir;
        p.dy = -3 * std::fabs(std::sin(t));
        p.turn = -0.14 * dir;
        p.stepL = 18 * std::sin(t);
        p.stepR = -18 * std::sin(t);
        p.spread = 6 * dir;
        p.racketAngle = deg(left ? 140 : 105) + deg(6) * std::sin(t);
        p.otherAngle = deg(60 + 18 * std::sin(t));
        p.scale = 1 + 0.015 * std::fabs(std::sin(t));
    } else if (f >= 23 && f <= 27) {
        // Forehand: the racket sweeps round the sheet's left side, from behind to across the front.
        static const double ang[5] = {205, 172, 132, 92, 48};
        static const double turn[5] = {-0.38, -0.16, 0.1, 0.32, 0.46};
        static const double reach[5] = {1.0, 1.12, 1.18, 1.12, 0.95};
        int i = f - 23;
        p.racketAngle = deg(ang[i]);
        p.turn = turn[i];
        p.reach = reach[i];
        p.otherAngle = deg(40 + 10 * i);
        p.stepL = -6 + 3 * i;
        p.stepR = 8 - 3 * i;
    } else if (f >= 28 && f <= 32) {
        // Backhand: the shoulders turn and the racket sweeps round the sheet's right side.
        static const double ang[5] = {-35, 8, 45, 82, 118};
        static const double turn[5] = {-0.95, -0.62, -0.25, 0.06, 0.28};
        static const double reach[5] = {1.0, 1.12, 1.18, 1.1, 0.95};
        int i = f - 28;
        p.racketAngle = deg(ang[i]);
        p.turn = turn[i];
        p.reach = reach[i];
        p.otherAngle = deg(20 + 25 * i);
        p.otherReach = 0.7;
        p.stepL = 8 - 3 * i;
        p.stepR = -6 + 3 * i;
    } else if (f >= 33 && f <= 40) {
        int i = f - 33;
        static const double hop[4] = {0, 0.65, 1, 0.55};
        p.scale = 1 + 0.14 * hop[i % 4];
        p.racketOverhead = true;
        p.overheadSpin = deg(45.0 * i);
        p.otherAngle = deg(-25 + 20 * std::sin(kPi * i / 2));
        p.otherReach = 1.0;
        p.turn = 0.06 * std::sin(kPi * i / 4);
        p.stepL = 4 * hop[i % 4];
        p.stepR = -4 * hop[i % 4];
    }
    return p;
}

Rgb outlineOf(const Rgb& c) { return c.darker(0.55).withAlpha(1); }

void drawRacket(cairo_t* cr, double hx, double hy, double angle, const Look& look, double size = 1) {
    double ux = std::cos(angle), uy = std::sin(angle);
    double handle = 28 * size, headR = 33 * size;
    // Handle.
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + ux * handle, hy + uy * handle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 11 * size);
    setColor(cr, Rgb(0.15, 0.15, 0.18));
    cairo_stroke(cr);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + ux * handle, hy + uy * handle);
    cairo_set_line_width(cr, 7 * size);
    setColor(cr, look.racket.darker(0.2));
    cairo_stroke(cr);
    // Head: an oval along the handle, with strings.
    double cx = hx + ux * (handle + headR - 4 * size), cy = hy + uy * (handle + headR - 4 * size);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, headR, headR * 0.78);
    setColor(cr, Rgb(1, 1, 1, 0.35));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, Rgb(0.95, 0.95, 0.95, 0.9));
    cairo_set_line_width(cr, 1.6 * size);
    for (double s = -headR; s <= headR; s += 8 * size) {
        cairo_move_to(cr, s, -headR);
        cairo_line_to(cr, s, headR);
        cairo_move_to(cr, -headR, s);
        cairo_line_to(cr, headR, s);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipse(cr, 0, 0, headR, headR * 0.78);
    strokeOutlined(cr, look.racket, 6.5 * size, Rgb(0.12, 0.12, 0.14), 10 * size);
    cairo_restore(cr);
}

void drawArm(cairo_t* cr, double sx, double sy, double angle, double reach, const Look& look, double& hx, double& hy) {
    double len = 54 * reach;
    hx = sx + std::cos(angle) * len;
    hy = sy + std::sin(angle) * len;
    Rgb skin = look.skin;
    Rgb sleeve = look.shirt;
    if (look.special == Special::Ninja || look.special == Special::Robot || look.special == Special::Hero ||
        look.special == Special::Alien)
        skin = look.shirt;  // suits cover the arms
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 25);
    setColor(cr, outlineOf(skin));
    cairo_stroke(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 18);
    setColor(cr, skin);
    cairo_stroke(cr);
    // Short sleeve at the shoulder.
    if (look.special == Special::None || look.special == Special::Clown || look.special == Special::Spartan) {
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(angle) * 16, sy + std::sin(angle) * 16);
        cairo_set_line_width(cr, 26);
        setColor(cr, sleeve);
        cairo_stroke(cr);
    }
    circle(cr, hx, hy, 11.5);
    fillStroke(cr, look.special == Special::Robot ? look.trim : skin, outlineOf(skin), 3);
}

void drawFeet(cairo_t* cr, const Look& look, const Pose& p) {
    for (int side = -1; side <= 1; side += 2) {
        double step = side < 0 ? p.stepR : p.stepL;
        double x = side * 27 + p.spread, y = 30 + step;
        ellipse(cr, x, y, 14, 22);
        Rgb shoe = look.special == Special::Monster || look.special == Special::Monkey || look.special == Special::Fuzz
                       ? look.hair
                       : look.shoes;
        fillStroke(cr, shoe, Rgb(0.2, 0.2, 0.25), 3.5);
        ellipse(cr, x, y + 10, 9, 7);
        setColor(cr, look.shirt.withAlpha(0.8));
        if (look.special == Special::None) cairo_fill(cr); else cairo_new_path(cr);
    }
}

void drawCape(cairo_t* cr, const Rgb& c, double spread) {
    cairo_move_to(cr, -58, -4);
    cairo_curve_to(cr, -80 - spread, -60, -70 - spread, -110, -40, -128);
    cairo_curve_to(cr, -10, -118, 10, -134, 40, -128);
    cairo_curve_to(cr, 70 + spread, -110, 80 + spread, -60, 58, -4);
    cairo_close_path(cr);
    fillStroke(cr, c, outlineOf(c), 4);
    cairo_move_to(cr, -20, -20);
    cairo_curve_to(cr, -26, -70, -18, -100, -14, -122);
    cairo_move_to(cr, 22, -20);
    cairo_curve_to(cr, 26, -70, 20, -100, 16, -124);
    cairo_set_line_width(cr, 3);
    setColor(cr, c.darker(0.25));
    cairo_stroke(cr);
}

void drawTorso(cairo_t* cr, const Look& look) {
    ellipse(cr, 0, 0, 72, 44);
    if (look.special == Special::Robot) {
        fillVerticalStroked(cr, -44, 44, look.shirt.lighter(0.5), look.shirt.darker(0.2), outlineOf(look.shirt), 4);
        for (int i = -1; i <= 1; ++i) { circle(cr, i * 22, 20, 5); }
        setColor(cr, look.trim);
        cairo_fill(cr);
        return;
    }
    fillStroke(cr, look.shirt, outlineOf(look.shirt), 4);
    // Shoulder seam stripes in the trim colour.
    cairo_save(cr);
    ellipse(cr, 0, 0, 70, 42);
    cairo_clip(cr);
    if (look.special == Special::Clown) {
        setColor(cr, look.trim);
        for (int i = -3; i <= 3; ++i) { circle(cr, i * 20, (i % 2) * 14, 6); }
        cairo_fill(cr);
    } else if (look.special == Special::Monster || look.special == Special::Monkey) {
        setColor(cr, look.hair.withAlpha(0.6));
        cairo_set_line_width(cr, 3);
        for (int i = -5; i <= 5; ++i) {
            cairo_move_to(cr, i * 11, -28);
            cairo_line_to(cr, i * 11 + 4, -16);
        }
        cairo_stroke(cr);
    } else if (look.special == Special::Spartan) {
        setColor(cr, look.shirt.lighter(0.3));
        ellipse(cr, -34, 0, 26, 22);
        ellipse(cr, 34, 0, 26, 22);
        cairo_fill(cr);
    } else {
        setColor(cr, look.trim);
        cairo_rectangle(cr, -76, -30, 152, 7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Collar.
    if (look.special == Special::Clown) {
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * kPi / 10;
            circle(cr, std::cos(a) * 40, std::sin(a) * 22 + 6, 13);
        }
        fillStroke(cr, Rgb(1, 1, 1), Rgb(0.6, 0.6, 0.6), 2);
    } else if (look.special == Special::None) {
        ellipse(cr, 0, 8, 40, 20);
        setColor(cr, look.trim);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// Hair and hats seen from above; the face is the front (lower) part of the head.
void drawHeadTop(cairo_t* cr, const Look& look, double r) {
    Rgb hair = look.hair, ho = outlineOf(look.hair);
    auto cap = [&](double fringe) {
        cairo_save(cr);
        circle(cr, 0, 0, r * 1.05);
        cairo_clip(cr);
        cairo_move_to(cr, -r * 1.2, fringe);
        for (int i = 0; i <= 6; ++i) {
            double x = -r * 1.2 + i * r * 0.4;
            cairo_curve_to(cr, x + r * 0.1, fringe + 10, x + r * 0.3, fringe + 10, x + r * 0.4, fringe);
        }
        cairo_line_to(cr, r * 1.2, -r * 1.2);
        cairo_line_to(cr, -r * 1.2, -r * 1.2);
        cairo_close_path(cr);
        setColor(cr, hair);
        cairo_fill(cr);
        cairo_restore(cr);
        circle(cr, 0, 0, r);
        setColor(cr, ho);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Shine.
        ellipse(cr, -r * 0.3, -r * 0.45, r * 0.35, r * 0.18);
        setColor(cr, Rgb(1, 1, 1, 0.25));
        cairo_fill(cr);
    };
    auto faceDetails = [&](double eyeY) {
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.33, eyeY, r * 0.11, r * 0.14);
            setColor(cr, Rgb(0.1, 0.1, 0.15));
            cairo_fill(cr);
            circle(cr, s * r * 0.33 - 2, eyeY - 3, 2.2);
            setColor(cr, Rgb(1, 1, 1));
            cairo_fill(cr);
        }
        ellipse(cr, 0, eyeY + r * 0.32, r * 0.1, r * 0.08);
        setColor(cr, look.skin.darker(0.2));
        cairo_fill(cr);
        if (look.moustache) {
            ellipse(cr, 0, eyeY + r * 0.5, r * 0.34, r * 0.1);
            setColor(cr, hair);
            cairo_fill(cr);
        }
        if (look.female) {
            for (int s = -1; s <= 1; s += 2) {
                circle(cr, s * r * 0.55, eyeY + r * 0.22, r * 0.1);
                setColor(cr, Rgb(1, 0.4, 0.5, 0.35));
                cairo_fill(cr);
            }
        }
    };
    auto head = [&](const Rgb& skin) {
        circle(cr, 0, 0, r);
        fillStroke(cr, skin, outlineOf(skin), 4);
    };

    switch (look.special) {
    case Special::Monster: {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.55, -r * 0.5);
            cairo_curve_to(cr, s * r * 1.2, -r * 0.7, s * r * 1.45, -r * 1.1, s * r * 1.25, -r * 1.45);
            cairo_curve_to(cr, s * r * 1.1, -r * 0.95, s * r * 0.95, -r * 0.75, s * r * 0.3, -r * 0.85);
            cairo_close_path(cr);
            fillStroke(cr, Rgb::hex(0xF5EBD0), Rgb::hex(0x8A7A50), 3.5);
        }
        head(look.skin);
        setColor(cr, look.hair);
        for (int i = 0; i < 5; ++i) { circle(cr, -r * 0.4 + i * r * 0.2, -r * 0.45 + (i % 2) * 8, r * 0.12); }
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 0.34, r * 0.42, r * 0.2);
            fillStroke(cr, Rgb(1, 1, 0.85), Rgb(0.2, 0.3, 0.1), 3);
            circle(cr, s * r * 0.34, r * 0.48, r * 0.09);
            setColor(cr, Rgb(0.8, 0.1, 0.1));
            cairo_fill(cr);
            cairo_move_to(cr, s * r * 0.12, r * 0.2);
            cairo_line_to(cr, s * r * 0.58, r * 0.12);
            cairo_set_line_width(cr, 5);
            setColor(cr, Rgb(0.1, 0.25, 0.05));
            cairo_stroke(cr);
        }
        return;
    }
    case Special::Monkey: {
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 1.02, r * 0.1, r * 0.36);
            fillStroke(cr, look.skin, outlineOf(look.skin), 3.5);
            circle(cr, s * r * 1.02, r * 0.1, r * 0.2);
            setColor(cr, look.trim);
            cairo_fill(cr);
        }
        head(look.skin);
        ellipse(cr, 0, r * 0.5, r * 0.7, r * 0.45);
        setColor(cr, look.trim);
        cairo_fill(cr);
        faceDetails(r * 0.38);
        return;
    }
    case Special::Ninja: {
        head(look.shirt);
        cairo_rectangle(cr, -r, r * 0.18, 2 * r, r * 0.42);
        cairo_save(cr);
        circle(cr, 0, 0, r * 0.97);
        cairo_clip(cr);
        setColor(cr, look.skin);
        cairo_fill(cr);
        cairo_restore(cr);
        faceDetails(r * 0.38);
        // Headband round the head, its knot tails trailing behind.
        fillRectOnDisc(cr, r * 1.02, -r * 1.1, -r * 0.05, r * 2.2, r * 0.2, look.trim);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * 6, -r * 0.9);
            cairo_curve_to(cr, s * 20, -r * 1.4, s * 6, -r * 1.7, s * 26, -r * 2.1);
            cairo_set_line_width(cr, 11);
            setColor(cr, look.trim);
            cairo_stroke(cr);
        }
        return;
    }
    case Special::Alien: {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * r * 0.3, -r * 0.6);
            cairo_line_to(cr, s * r * 0.85, -r * 1.55);
            cairo_set_line_width(cr, 5);
            setColor(cr, outlineOf(look.skin));
            cairo_stroke(cr);
            circle(cr, s * r * 0.85, -r * 1.55, r * 0.17);
            fillStroke(cr, look.trim, outlineOf(look.trim), 3);
        }
        circle(cr, 0, 0, r * 1.18);
        fillStroke(cr, look.skin, outlineOf(look.skin), 4);
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * r * 0.45, r * 0.42);
            cairo_rotate(cr, s * 0.5);
            ellipse(cr, 0, 0, r * 0.34, r * 0.2);
            setColor(cr, Rgb(0.05, 0.05, 0.1));
            cairo_fill(cr);
            ellipse(cr, -r * 0.1, -r * 0.06, r * 0.08, r * 0.05);
            setColor(cr, Rgb(1, 1, 1, 0.8));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        return;
    }
    case Special::Robot: {
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.05, -r * 0.2, r * 0.3, r * 0.42);
            fillStroke(cr, look.racket, outlineOf(look.racket), 3.5);
        }
        roundedRect(cr, -r, -r, 2 * r, 2 * r, r * 0.45);
        fillVerticalStroked(cr, -r, r, look.skin.lighter(0.5), look.skin.darker(0.25), outlineOf(look.skin), 4);
        roundedRect(cr, -r * 0.8, r * 0.25, r * 1.6, r * 0.45, r * 0.2);
        fillStroke(cr, Rgb(0.1, 0.15, 0.25), Rgb(0.05, 0.05, 0.1), 3);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.35, r * 0.47, r * 0.16, r * 0.09);
            setColor(cr, look.trim);
            cairo_fill(cr);
        }
        cairo_move_to(cr, 0, -r * 0.4);
        cairo_line_to(cr, 0, -r * 1.3);
        cairo_set_line_width(cr, 4);
        setColor(cr, Rgb(0.4, 0.45, 0.5));
        cairo_stroke(cr);
        circle(cr, 0, -r * 1.3, 7);
        setColor(cr, look.racket);
        cairo_fill(cr);
        return;
    }
    case Special::Clown: {
        for (int s = -1; s <= 1; s += 2) {
            for (int k = 0; k < 4; ++k) {
                circle(cr, s * (r * 0.85 + k * 2), -r * 0.45 + k * r * 0.3, r * 0.38);
            }
            fillStroke(cr, look.hair, outlineOf(look.hair), 3);
        }
        head(look.skin);
        // Little hat on the crown.
        circle(cr, 0, -r * 0.35, r * 0.42);
        fillStroke(cr, Rgb::hex(0x1E88E5), Rgb::hex(0x0D47A1), 3);
        circle(cr, 0, -r * 0.35, r * 0.14);
        setColor(cr, Rgb::hex(0xFFEB3B));
        cairo_fill(cr);
        faceDetails(r * 0.35);
        circle(cr, 0, r * 0.66, r * 0.2);
        fillStroke(cr, Rgb::hex(0xE53935), Rgb::hex(0x8E0000), 3);
        return;
    }
    case Special::Fuzz:
        return;  // the fuzz ball is all body
    case Special::Spartan: {
        head(look.hair);
        // The face opening at the front.
        cairo_move_to(cr, -r * 0.45, r * 0.15);
        cairo_line_to(cr, r * 0.45, r * 0.15);
        cairo_line_to(cr, r * 0.2, r * 0.95);
        cairo_line_to(cr, -r * 0.2, r * 0.95);
        cairo_close_path(cr);
        setColor(cr, Rgb(0.15, 0.1, 0.05));
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * r * 0.2, r * 0.35, 4);
            setColor(cr, Rgb(1, 1, 1));
            cairo_fill(cr);
        }
        // Crest from the brow back over the crown.
        roundedRect(cr, -r * 0.2, -r * 1.45, r * 0.4, r * 1.6, r * 0.2);
        fillStroke(cr, look.trim, outlineOf(look.trim), 3.5);
        setColor(cr, look.trim.darker(0.3));
        cairo_set_line_width(cr, 2);
        for (double y = -r * 1.35; y < r * 0.1; y += 8) {
            cairo_move_to(cr, -r * 0.14, y);
            cairo_line_to(cr, r * 0.14, y + 4);
        }
        cairo_stroke(cr);
        return;
    }
    case Special::Hero:
        head(look.skin);
        cap(r * 0.12);
        cairo_rectangle(cr, -r * 0.8, r * 0.25, r * 1.6, r * 0.26);
        cairo_save(cr);
        circle(cr, 0, 0, r * 0.97);
        cairo_clip(cr);
        setColor(cr, Rgb(0.05, 0.05, 0.1));
        cairo_fill(cr);
        cairo_restore(cr);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.33, r * 0.38, r * 0.11, r * 0.08);
            setColor(cr, Rgb(1, 1, 1));
            cairo_fill(cr);
        }
        return;
    case Special::None:
        break;
    }

    // Ordinary people: hair behind the head first, then the head, then the hair on top.
    switch (look.hairStyle) {
    case Hair::Ponytail:
        ellipse(cr, 0, -r * 1.35, r * 0.32, r * 0.6);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Long:
        ellipse(cr, 0, -r * 0.7, r * 1.15, r * 0.95);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Bun:
        circle(cr, 0, -r * 0.95, r * 0.42);
        fillStroke(cr, hair, ho, 3.5);
        break;
    case Hair::Pigtails:
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 1.1, -r * 0.45, r * 0.32, r * 0.5);
            fillStroke(cr, hair, ho, 3.5);
        }
        break;
    case Hair::Braid:
        for (int i = 0; i < 5; ++i) {
            ellipse(cr, (i % 2 ? 3 : -3), -r * (0.95 + i * 0.3), r * 0.22, r * 0.18);
            fillStroke(cr, hair, ho, 3);
        }
        break;
    case Hair::Afro:
        for (int i = 0; i < 16; ++i) {
            double a = i * 2 * kPi / 16;
            circle(cr, std::cos(a) * r * 1.08, std::sin(a) * r * 1.0 - r * 0.15, r * 0.36);
        }
        fillStroke(cr, hair, ho, 3);
        break;
    case Hair::Dreads:
        for (int i = 0; i < 9; ++i) {
            double a = kPi + i * kPi / 8;
            cairo_move_to(cr, std::cos(a) * r * 0.5, std::sin(a) * r * 0.5);
            cairo_line_to(cr, std::cos(a) * r * 1.55, std::sin(a) * r * 1.45);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, hair, 10, ho, 15);
        break;
    default:
        break;
    }
    head(look.skin);
    faceDetails(r * 0.45);
    switch (look.hairStyle) {
    case Hair::Bald:
        ellipse(cr, -r * 0.3, -r * 0.4, r * 0.3, r * 0.18);
        setColor(cr, Rgb(1, 1, 1, 0.3));
        cairo_fill(cr);
        break;
    case Hair::Mohawk:
        for (int i = 0; i < 6; ++i) {
            double y = -r * 0.95 + i * r * 0.22;
            cairo_move_to(cr, -r * 0.16, y + r * 0.2);
            cairo_line_to(cr, 0, y - r * 0.12);
            cairo_line_to(cr, r * 0.16, y + r * 0.2);
        }
        cairo_close_path(cr);
        fillStroke(cr, hair, ho, 3);
        break;
    case Hair::Spiky:
        cap(r * 0.05);
        star(cr, 0, -r * 0.25, r * 1.02, r * 0.7, 9, 0.2);
        cairo_save(cr);
        cairo_rectangle(cr, -r * 2, -r * 2, r * 4, r * 2.05);
        cairo_clip(cr);
        star(cr, 0, -r * 0.25, r * 1.02, r * 0.7, 9, 0.2);
        fillStroke(cr, hair, ho, 3.5);
        cairo_restore(cr);
        break;
    case Hair::Curly:
    case Hair::Afro:
        cap(r * 0.05);
        setColor(cr, ho.withAlpha(0.5));
        for (int i = 0; i < 10; ++i) circle(cr, -r * 0.6 + (i % 5) * r * 0.3, -r * 0.55 + (i / 5) * r * 0.35, r * 0.09);
        cairo_fill(cr);
        break;
    case Hair::Bob:
        cap(r * 0.12);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * r * 0.9, r * 0.2, r * 0.28, r * 0.5);
            fillStroke(cr, hair, ho, 3);
        }
        break;
    default:
        cap(look.female ? r * 0.08 : r * 0.0);
        break;
    }
    switch (look.hatStyle) {
    case Hat::Cap:
    case Hat::CapBack: {
        double dir = look.hatStyle == Hat::Cap ? 1 : -1;
        ellipse(cr, 0, dir * r * 0.95, r * 0.75, r * 0.42);
        fillStroke(cr, look.hat.darker(0.1), outlineOf(look.hat), 3.5);
        circle(cr, 0, -dir * r * 0.05, r * 0.9);
        fillStroke(cr, look.hat, outlineOf(look.hat), 4);
        circle(cr, 0, -dir * r * 0.05, r * 0.1);
        setColor(cr, look.hat.darker(0.3));
        cairo_fill(cr);
        break;
    }
    case Hat::Visor:  // a headband with a brim
        ellipse(cr, 0, r * 0.92, r * 0.72, r * 0.36);
        fillStroke(cr, look.hat, outlineOf(look.hat), 3.5);
        [[fallthrough]];
    case Hat::Headband:
        fillRectOnDisc(cr, r * 1.02, -r * 1.1, r * 0.02, r * 2.2, r * 0.2, look.hat);
        break;
    case Hat::Tiara:
        star(cr, 0, r * 0.05, r * 0.3, r * 0.15, 5);
        fillStroke(cr, look.hat, Rgb(0.6, 0.45, 0), 2.5);
        circle(cr, 0, r * 0.05, r * 0.08);
        setColor(cr, Rgb::hex(0xE91E63));
        cairo_fill(cr);
        break;
    case Hat::Flower:
        flower(cr, r * 0.7, -r * 0.1, 9, 8, 5, look.hat, outlineOf(look.hat));
        break;
    case Hat::None:
        break;
    }
}

void drawFuzzBody(cairo_t* cr, const Look& look, double scale) {
    Rng rng(29);
    cairo_new_path(cr);
    const int n = 60;
    for (int i = 0; i <= n; ++i) {
        double a = i * 2 * kPi / n;
        double rr = (i % 2 == 0 ? 84 : 72) + rng.uniform(-3, 3);
        if (i == 0) cairo_move_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        else cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillRadialStroked(cr, -20, -25, 100, look.skin.lighter(0.35), look.hair, outlineOf(look.hair), 3.5);
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 26, 40, 17, 19);
        fillStroke(cr, Rgb(1, 1, 1), Rgb(0.3, 0.1, 0.2), 3);
        circle(cr, s * 24, 46, 9);
        setColor(cr, Rgb(0.08, 0.05, 0.1));
        cairo_fill(cr);
        circle(cr, s * 24 - 3, 42, 3);
        setColor(cr, Rgb(1, 1, 1));
        cairo_fill(cr);
    }
    (void)scale;
}

void drawTopFrame(cairo_t* cr, const Look& look, int frame) {
    Pose p = poseFor(frame);
    cairo_save(cr);
    cairo_translate(cr, 200 + p.dx, 200 + p.dy);
    cairo_scale(cr, p.scale * look.size * 0.92, p.scale * look.size * 0.92);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawFeet(cr, look, p);
    cairo_rotate(cr, p.turn);
    if (look.special == Special::Hero) drawCape(cr, look.trim, p.racketOverhead ? 16 : 0);
    if (look.special == Special::Spartan) drawCape(cr, look.trim, 0);
    if (look.special == Special::Monkey) {
        cairo_move_to(cr, 10, -20);
        cairo_curve_to(cr, 30, -90, -50, -90, -40, -140);
        cairo_curve_to(cr, -36, -160, -10, -160, -14, -140);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeOutlined(cr, look.skin, 10, outlineOf(look.skin), 16);
    }
    if (look.special == Special::Monster) {
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 20 - 9, -24);
            cairo_line_to(cr, i * 20, -48 + std::abs(i) * 6);
            cairo_line_to(cr, i * 20 + 9, -24);
            cairo_close_path(cr);
        }
        fillStroke(cr, look.trim, outlineOf(look.trim), 3);
    }
    double rsx = -64, rsy = 2;  // shoulders in torso space
    double lsx = 64, lsy = 2;
    // Shoulder points after the turn are computed in the rotated space; arms are drawn in world angles.
    auto toWorldAngle = [&](double a) { return a - p.turn; };
    bool fuzz = look.special == Special::Fuzz;
    if (!fuzz) drawTorso(cr, look);
    else drawFuzzBody(cr, look, 1);
    if (fuzz) { rsx = -70; lsx = 70; rsy = lsy = 10; }
    double hx, hy;
    // Free arm.
    drawArm(cr, lsx, lsy, toWorldAngle(p.otherAngle), p.otherReach * (fuzz ? 0.7 : 1), look, hx, hy);
    if (!p.racketOverhead) {
        double rhx, rhy;
        if (p.racketAngle > deg(185) || p.racketAngle < deg(-10)) {
            // Racket behind the shoulder: draw it under the arm.
            double len = 54 * p.reach * (fuzz ? 0.7 : 1);
            rhx = rsx + std::cos(toWorldAngle(p.racketAngle)) * len;
            rhy = rsy + std::sin(toWorldAngle(p.racketAngle)) * len;
            drawRacket(cr, rhx, rhy, toWorldAngle(p.racketAngle) + p.twist, look);
            drawArm(cr, rsx, rsy, toWorldAngle(p.racketAngle), p.reach * (fuzz ? 0.7 : 1), look, rhx, rhy);
        } else {
            drawArm(cr, rsx, rsy, toWorldAngle(p.racketAngle), p.reach * (fuzz ? 0.7 : 1), look, rhx, rhy);
            drawRacket(cr, rhx, rhy, toWorldAngle(p.racketAngle) + p.twist, look);
            circle(cr, rhx, rhy, 11.5);
            fillStroke(cr, look.special == Special::Ninja || look.special == Special::Hero || look.special == Special::Alien ||
                                   look.special == Special::Robot
                               ? look.shirt
                               : look.skin,
                       Rgb(0.2, 0.15, 0.1), 3);
        }
    }
    double overX = 0, overY = 0;
    if (p.racketOverhead) drawArm(cr, rsx, rsy, toWorldAngle(deg(-70)), 0.75, look, overX, overY);
    cairo_save(cr);
    cairo_translate(cr, p.headShake, 8 + p.headDrop);
    double headR = look.special == Special::Monster ? 44 : 41;
    if (p.headDrop > 0) cairo_scale(cr, 0.96, 0.9);
    drawHeadTop(cr, look, headR);
    cairo_restore(cr);
    if (p.racketOverhead) {
        drawRacket(cr, overX, overY, p.overheadSpin - deg(100), look, 1.15);
        circle(cr, overX, overY, 12);
        fillStroke(cr, look.skin, Rgb(0.2, 0.15, 0.1), 3);
    }
    cairo_restore(cr);
}

}  // namespace

void drawPlayerSheet(cairo_t* cr, const Look& look, const SheetLayout& layout) {
    forEachFrameFitted(cr, layout, 200, 200, 4, [&](cairo_t* c, int frame) { drawTopFrame(c, look, frame); });
}

}  // namespace imagegen
