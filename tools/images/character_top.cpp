// The court sprites: characters seen from above, facing down the sheet (towards the net when
// standing at the top of the court). Frame layout is the game's: idle 1-8, lose 9-10, runs 11-22,
// swings 23-32, win 33-40.
#include "tools/images/character_art.h"
#include "tools/images/drawers.h"

#include <cmath>

namespace imagegen {
namespace {

constexpr double kPi = M_PI;
// Angles here follow cairo's axes, with y growing down the sheet: 0 points right, 90 points to the
// front of the character and positive angles run clockwise.
double deg(double d) { return d * kPi / 180.0; }

// One frame's pose as offsets from a neutral stance. poseFor fills it and drawTopFrame applies it;
// the defaults are what a frame number outside 1-40 gets.
struct Pose {
    // Shift in sheet units, applied before the scale, then the body's turn in radians, which
    // leaves the feet where they are.
    double dx = 0, dy = 0, scale = 1, turn = 0;
    // The arm angles are directions on the sheet, not relative to the turned torso. 118 and 62
    // mirror each other about straight ahead (90). reach multiplies the arm's length of 54, and
    // twist bends the racket away from the line of the arm.
    double racketAngle = deg(118), reach = 1, twist = 0;
    double otherAngle = deg(62), otherReach = 0.9;
    // Steps move a foot forwards when positive and backwards when negative; spread shifts both
    // feet sideways in the same direction.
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
        // Eight steps of 45 degrees, stopping one short of the full circle, so frame 8 leads into
        // frame 1 without a repeated pose. Frame 3 is the peak: scale 1.02, racket at 123, free
        // arm at 58.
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
        // The two losing frames differ only here, so alternating them shakes the head.
        if (f == 9) { p.headShake = 8; p.turn = 0.05; }
    } else if (f >= 11 && f <= 22) {
        bool left = f <= 16;
        int i = left ? f - 11 : f - 17;
        double t = 2 * kPi * i / 6.0;
        double dir = left ? -1 : 1;
        p.dx = 10 * dir;
        // The absolute value makes the body bob twice per six-frame cycle, once for each foot's
        // stride, while the steps below go through one full swing.
        p.dy = -3 * std::fabs(std::sin(t));
        // Running left gives +0.14, which swings the front of the body towards the sheet's left;
        // running right mirrors it.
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
        // The tables below are read in step, one entry per frame. The turn follows the racket
        // round and the reach peaks in the middle frame, at 1.18 * 54, about 64 units. Only the
        // first angle, 205, exceeds the 185 limit in drawTopFrame that puts the racket under the
        // arm.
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
        // As in the forehand, one entry per frame. The opening angle of -35 is the only one below
        // the -10 limit in drawTopFrame, so just frame 28 has its racket under the arm.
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
        // Height of a jump over four frames, played twice in the eight winning frames. Seen from
        // above, a jump shows as growth: at the top, frames 35 and 39, the scale is 1.14.
        static const double hop[4] = {0, 0.65, 1, 0.55};
        p.scale = 1 + 0.14 * hop[i % 4];
        p.racketOverhead = true;
        // 45 degrees a frame brings the racket full circle after eight frames, so the celebration
        // loops.
        p.overheadSpin = deg(45.0 * i);
        p.otherAngle = deg(-25 + 20 * std::sin(kPi * i / 2));
        p.otherReach = 1.0;
        p.turn = 0.06 * std::sin(kPi * i / 4);
        p.stepL = 4 * hop[i % 4];
        p.stepR = -4 * hop[i % 4];
    }
    return p;
}


// Draws the racket outwards from the hand at (hx, hy). The size factor scales lengths and line
// widths alike, so the proportions hold.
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
    // Stroking consumed the path, so the handle is laid down again. The 7-wide stroke over the
    // 11-wide one leaves a dark edge of 2 on each side.
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + ux * handle, hy + uy * handle);
    cairo_set_line_width(cr, 7 * size);
    setColor(cr, look.racket.darker(0.2));
    cairo_stroke(cr);
    // Head: an oval along the handle, with strings.
    double cx = hx + ux * (handle + headR - 4 * size), cy = hy + uy * (handle + headR - 4 * size);
    // In this rotated space the oval's long axis lies along the handle. Its centre is 28 + 33 - 4
    // = 57 units from the hand at size 1; the 4 makes head and handle overlap instead of merely
    // touching.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, headR, headR * 0.78);
    setColor(cr, Rgb(1, 1, 1, 0.35));
    cairo_fill_preserve(cr);
    // The inner save confines the clip to the strings. Without the restore after them, the outer
    // half of the rim's stroke would be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, Rgb(0.95, 0.95, 0.95, 0.9));
    cairo_set_line_width(cr, 1.6 * size);
    // The strings run past the oval in both directions and the clip trims them to its shape.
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

// Draws an arm from the shoulder (sx, sy) and returns the hand's centre in hx and hy, which the
// caller needs to place the racket. The angle must already be in the current, turned space.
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

// Called before the body's turn is applied, so the feet stay planted while the torso twists above
// them. The character faces down the sheet, so its right foot is on the sheet's left, side -1.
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
        // The unused toe cap has to be dropped from the path, or it would be painted along with
        // the next shape.
        if (look.special == Special::None) cairo_fill(cr); else cairo_new_path(cr);
    }
}

// Hangs from the shoulders towards the back, -y. spread moves only the outer control points, so
// the sides billow while the shoulder and hem corners stay put.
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
    // The outline's stroke of 4 reaches 2 units inside the 72 by 44 torso, so clipping at 70 by 42
    // keeps the decoration off it.
    ellipse(cr, 0, 0, 70, 42);
    cairo_clip(cr);
    if (look.special == Special::Clown) {
        setColor(cr, look.trim);
        // In C++ the remainder of a negative odd number is -1, so the odd dots left of centre sit
        // at y -14 and those on the right at +14.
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
    // The clown's ruff; a shirt collar would only peek out round the head as a second face.
    if (look.special == Special::Clown) {
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * kPi / 10;
            circle(cr, std::cos(a) * 40, std::sin(a) * 22 + 6, 13);
        }
        fillStroke(cr, Rgb(1, 1, 1), Rgb(0.6, 0.6, 0.6), 2);
    }
}

void drawFuzzBody(cairo_t* cr, const Look& look, double scale) {
    // A fixed seed on each call gives the same ragged outline in each frame; otherwise the fur
    // would flicker during animation.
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
    // Seen from above it is its fuzzy top: a tuft on the crown, no face.
    for (int i = 0; i < 5; ++i) {
        // Five strands fan out about 40 degrees either side of straight back. They stay visible
        // because drawHeadTop paints nothing for this character.
        double a = -kPi / 2 + (i - 2) * 0.35;
        cairo_move_to(cr, 0, -10);
        cairo_line_to(cr, std::cos(a) * 34, -10 + std::sin(a) * 34);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOutlined(cr, look.hair, 5, outlineOf(look.hair), 9);
    (void)scale;
}

// Paints from the ground up, later shapes covering earlier ones: feet, cape, tail or spikes,
// torso, arms and racket, head, and last a racket held overhead.
void drawTopFrame(cairo_t* cr, const Look& look, int frame) {
    Pose p = poseFor(frame);
    cairo_save(cr);
    cairo_translate(cr, 200 + p.dx, 200 + p.dy);
    cairo_scale(cr, p.scale * look.size * 0.92, p.scale * look.size * 0.92);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawFeet(cr, look, p);
    cairo_rotate(cr, p.turn);
    // Whatever grows from the back goes before the torso, which then hides the roots.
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
    // The shoulders turn with the torso, but the arm angles are meant for the sheet, so the turn
    // is subtracted first. In frame 23 a local angle of about 227 degrees turned by -22 ends up at
    // the intended 205.
    double rsx = -64, rsy = 2;  // shoulders in torso space
    double lsx = 64, lsy = 2;
    // Shoulder points after the turn are computed in the rotated space; arms are drawn in world angles.
    auto toWorldAngle = [&](double a) { return a - p.turn; };
    bool fuzz = look.special == Special::Fuzz;
    if (!fuzz) drawTorso(cr, look);
    else drawFuzzBody(cr, look, 1);
    // The round body is wider than a torso, so the shoulders move outwards and forwards, and the
    // arms are cut to 0.7 of their length.
    if (fuzz) { rsx = -70; lsx = 70; rsy = lsy = 10; }
    double hx, hy;
    // Free arm.
    drawArm(cr, lsx, lsy, toWorldAngle(p.otherAngle), p.otherReach * (fuzz ? 0.7 : 1), look, hx, hy);
    if (!p.racketOverhead) {
        double rhx, rhy;
        if (p.racketAngle > deg(185) || p.racketAngle < deg(-10)) {
            // Racket behind the shoulder: draw it under the arm.
            double len = 54 * p.reach * (fuzz ? 0.7 : 1);
            // The racket goes first here, so the hand's position is worked out ahead of drawArm
            // with the same formula; the 54 must match the length used there.
            rhx = rsx + std::cos(toWorldAngle(p.racketAngle)) * len;
            rhy = rsy + std::sin(toWorldAngle(p.racketAngle)) * len;
            drawRacket(cr, rhx, rhy, toWorldAngle(p.racketAngle) + p.twist, look);
            drawArm(cr, rsx, rsy, toWorldAngle(p.racketAngle), p.reach * (fuzz ? 0.7 : 1), look, rhx, rhy);
        } else {
            drawArm(cr, rsx, rsy, toWorldAngle(p.racketAngle), p.reach * (fuzz ? 0.7 : 1), look, rhx, rhy);
            drawRacket(cr, rhx, rhy, toWorldAngle(p.racketAngle) + p.twist, look);
            // The fist is painted again over the handle so that it appears to grip it.
            circle(cr, rhx, rhy, 11.5);
            fillStroke(cr, look.special == Special::Ninja || look.special == Special::Hero || look.special == Special::Alien ||
                                   look.special == Special::Robot
                               ? look.shirt
                               : look.skin,
                       Rgb(0.2, 0.15, 0.1), 3);
        }
    }
    double overX = 0, overY = 0;
    // The raised arm goes under the head, but its hand position is kept for the racket, which must
    // be drawn after the head.
    if (p.racketOverhead) drawArm(cr, rsx, rsy, toWorldAngle(deg(-70)), 0.75, look, overX, overY);
    cairo_save(cr);
    cairo_translate(cr, p.headShake, 8 + p.headDrop);
    double headR = look.special == Special::Monster ? 44 : 41;
    // Scaling after the translate shrinks the head about its own centre; the stronger squeeze in y
    // makes it look bowed forwards.
    if (p.headDrop > 0) cairo_scale(cr, 0.96, 0.9);
    drawHeadTop(cr, look, headR);
    cairo_restore(cr);
    if (p.racketOverhead) {
        // The spin is not corrected for the turn, so the racket also sways with the body. It
        // starts at -100 degrees, pointing almost straight back.
        drawRacket(cr, overX, overY, p.overheadSpin - deg(100), look, 1.15);
        circle(cr, overX, overY, 12);
        fillStroke(cr, look.skin, Rgb(0.2, 0.15, 0.1), 3);
    }
    cairo_restore(cr);
}

}  // namespace

// Draws on the context handed to the callback. Each frame's pose comes from its number alone and
// drawTopFrame restores the state it saved, so no frame depends on another.
void drawPlayerSheet(cairo_t* cr, const Look& look, const SheetLayout& layout) {
    forEachFrameFitted(cr, layout, 200, 200, 4, [&](cairo_t* c, int frame) { drawTopFrame(c, look, frame); });
}

}  // namespace imagegen
