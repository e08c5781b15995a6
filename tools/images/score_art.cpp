// Score pictures: the pop-up layers, the glyph sheet, the court's net-and-board and the results board.
#include "tools/images/drawers.h"

#include <cmath>

namespace imagegen {
namespace {

TextStyle scoreStyle(double size) {
    TextStyle st;
    st.size = size;
    st.fill = Rgb::hex(0xFFE14D);
    st.outline = Rgb::hex(0x1B2A5C);
    st.outlineWidth = size * 0.09;
    st.shadow = Rgb(0, 0, 0, 0.35);
    st.shadowDy = size * 0.07;
    return st;
}

// The pop-up layers are 300 x 100 points: the player's score stands left, the opponent's right,
// the dash between them; the dash layer carries the plate so stacked layers never double it.
void popupPlate(cairo_t* cr, double W, double H) {
    roundedRect(cr, W * 0.04, H * 0.12, W * 0.92, H * 0.76, H * 0.3);
    setColor(cr, Rgb(0.06, 0.12, 0.3, 0.72));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb(1, 1, 1, 0.9));
    cairo_set_line_width(cr, H * 0.03);
    cairo_stroke(cr);
}

void scoreDash(cairo_t* cr, const Job& job) {
    popupPlate(cr, job.w(), job.h());
    drawText(cr, "–", job.w() * 0.4, 0, job.w() * 0.2, job.h(), scoreStyle(job.h() * 0.6));
}

void scoreSide(cairo_t* cr, const Job& job) {
    static const char* calls[] = {"0", "15", "30", "40"};
    int n = std::atoi(job.spec.value.c_str());
    const char* text = calls[std::clamp(n, 0, 3)];
    double x = job.intArg("side", 1) == 1 ? job.w() * 0.08 : job.w() * 0.58;
    drawText(cr, text, x, 0, job.w() * 0.34, job.h(), scoreStyle(job.h() * 0.62));
}

// A marker for whose call it is: an arrow to the bottom player (side 1) or the top side (2).
void sideArrow(cairo_t* cr, double cx, double cy, double s, int side, const Rgb& c) {
    double d = side == 1 ? 1 : -1;
    cairo_move_to(cr, cx - s * 0.5, cy - d * s * 0.25);
    cairo_line_to(cr, cx + s * 0.5, cy - d * s * 0.25);
    cairo_line_to(cr, cx, cy + d * s * 0.45);
    cairo_close_path(cr);
    fillStroke(cr, c, Rgb::hex(0x1B2A5C), s * 0.08);
}

void scoreWord(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    popupPlate(cr, W, H);
    int side = job.intArg("side", 0);
    std::string word = job.arg("word", "DEUCE");
    // The side markers sit inside the plate's rounded ends, clear of its rim; the word between them.
    const double arrowSize = H * 0.3, arrowX = W * 0.04 + H * 0.3 + arrowSize * 0.25;
    double margin = side ? arrowX + arrowSize * 0.8 : W * 0.08;
    drawText(cr, word, margin, 0, W - 2 * margin, H, scoreStyle(H * 0.42));
    if (side) {
        Rgb c = side == 1 ? Rgb::hex(0x4FC3F7) : Rgb::hex(0xFF7043);
        sideArrow(cr, arrowX, H * 0.5, arrowSize, side, c);
        sideArrow(cr, W - arrowX, H * 0.5, arrowSize, side, c);
    }
}

// 16 glyphs of 50 x 50: 0-9, "-", ":", "A", "I", "P" and an empty cell.
void numberSheet(cairo_t* cr, const Job& job) {
    static const char* glyphs[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", ":", "A", "I", "P", ""};
    forEachFrame(cr, job.spec.sheet, [&](int frame) {
        const char* g = glyphs[frame - 1];
        if (!*g) return;
        TextStyle st;
        st.size = 44;
        st.fill = Rgb::hex(0xFFE14D);
        st.outline = Rgb::hex(0x101830);
        st.outlineWidth = 3.5;
        drawText(cr, g, 1, 1, 48, 48, st);
    });
}

// The score panel on the left wall behind the side digits: 650 x 250 points centred on the court
// centre (160, 240). It lies above the streak banner, so it carries nothing else.
void courtScoreboard(cairo_t* cr, const Job& job) {
    double k = job.w() / 650.0;
    cairo_scale(cr, k, k);
    auto X = [](double courtX) { return courtX - 160 + 325; };
    auto Y = [](double courtY) { return courtY - 240 + 125; };
    // Score panel behind the side digits (x -31, y 198 to 282).
    roundedRect(cr, X(-31) - 12, Y(188), 24, 104, 8);
    fillStroke(cr, Rgb::hex(0x132044), Rgb(1, 1, 1, 0.9), 2);
    for (double y : {198.0, 282.0}) {
        roundedRect(cr, X(-31) - 9, Y(y) - 8.5, 18, 17, 4);
        setColor(cr, Rgb::hex(0x2E4A8C));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, X(-31) - 9, Y(240) - 0.8, 18, 1.6);
    setColor(cr, Rgb(1, 1, 1, 0.7));
    cairo_fill(cr);
}

// The results screen's board, 400 x 90 points centred on (160, 150): games digits at x 96 and
// 224, the P1 / AI labels between.
void resultsBoard(cairo_t* cr, const Job& job) {
    double k = job.w() / 400.0;
    cairo_scale(cr, k, k);
    auto X = [](double screenX) { return screenX - 160 + 200; };
    roundedRect(cr, X(40), 8, X(280) - X(40), 74, 16);
    fillVerticalStroked(cr, 8, 82, Rgb::hex(0x24386E), Rgb::hex(0x101B3C), Rgb(1, 1, 1, 0.95), 3);
    // Wings reaching off the screen's edges.
    for (int s = -1; s <= 1; s += 2) {
        double x0 = s < 0 ? 0 : X(280), x1 = s < 0 ? X(40) : 400;
        cairo_rectangle(cr, x0, 30, x1 - x0, 30);
        setColor(cr, Rgb(0.06, 0.1, 0.25, 0.7));
        cairo_fill(cr);
    }
    for (double x : {96.0, 224.0}) {
        roundedRect(cr, X(x) - 22, 45 - 22 + 2, 44, 44, 8);
        fillStroke(cr, Rgb::hex(0x060C1E), Rgb::hex(0x4F7BD8), 2);
    }
    roundedRect(cr, X(122), 30, X(198) - X(122), 34, 8);
    setColor(cr, Rgb(1, 1, 1, 0.1));
    cairo_fill(cr);
}

void scorePanel(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    roundedRect(cr, W * 0.12, H * 0.04, W * 0.76, H * 0.92, H * 0.1);
    setColor(cr, Rgb(0.04, 0.08, 0.22, 0.55));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb(1, 1, 1, 0.8));
    cairo_set_line_width(cr, H * 0.012);
    cairo_stroke(cr);
    roundedRect(cr, W * 0.14, H * 0.07, W * 0.72, H * 0.2, H * 0.08);
    fillVertical(cr, H * 0.07, H * 0.27, Rgb(1, 1, 1, 0.14), Rgb(1, 1, 1, 0));
}

}  // namespace

void addScoreDrawers(DrawerTable& t) {
    t["score_dash"] = scoreDash;
    t["score_side"] = scoreSide;
    t["score_word"] = scoreWord;
    t["number_sheet"] = numberSheet;
    t["court_scoreboard"] = courtScoreboard;
    t["results_board"] = resultsBoard;
    t["score_panel"] = scorePanel;
}

}  // namespace imagegen
