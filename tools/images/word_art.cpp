// Pictures that carry words, one per language folder: the word buttons and the practice bubbles.
#include "tools/images/drawers.h"

#include <algorithm>
#include <cstdio>

namespace imagegen {
namespace {

// Each language's typesetting rules on the plain text of images_texts.json:
// - French sets a no-break space before ! ? : ; so the mark never starts a line alone.
// - Japanese and Chinese (CS, CN) have no spaces; "|" in their texts marks where a line may break (between
//   phrases), and nothing else breaks, so no word is split and no single character is left over.
std::string typeset(const std::string& language, const std::string& text) {
    static const std::string noBreakSpace = "\u00A0", wordJoiner = "\u2060", zeroWidthSpace = "\u200B";
    std::string out;
    if (language == "FR") {
        for (size_t i = 0; i < text.size(); ++i) {
            bool beforeMark = text[i] == ' ' && i + 1 < text.size() && std::string("!?:;").find(text[i + 1]) != std::string::npos;
            out += beforeMark ? noBreakSpace : std::string(1, text[i]);
        }
        return out;
    }
    const bool phrases = language == "JP" || language == "CS" || language == "CN";
    bool joinNext = false;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '|') {
            if (phrases) out += zeroWidthSpace;
            joinNext = false;
            ++i;
            continue;
        }
        size_t len = 1;  // one UTF-8 character
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
        if (phrases && joinNext) out += wordJoiner;
        out.append(text, i, len);
        joinNext = true;
        i += len;
    }
    return out;
}

// The practice course's bubbles (images.json draws one picture per value and language).
constexpr const char* kBubbles[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "3x", "5x"};

TextStyle wordStyle(double size) {
    TextStyle st;
    st.size = size;
    st.fill = Rgb(1, 1, 1);
    st.outline = Rgb(0, 0, 0, 0.55);
    st.outlineWidth = size * 0.08;
    st.shadow = Rgb(0, 0, 0, 0.3);
    st.shadowDy = size * 0.06;
    return st;
}

void wordButton(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    glossyRoundRect(cr, W * 0.01, H * 0.04, W * 0.98, H * 0.92, H * 0.42, namedColor(job.arg("color", "green")));
    drawText(cr, typeset(job.spec.language, job.word(job.arg("text"))), W * 0.08, H * 0.1, W * 0.84, H * 0.72,
             wordStyle(H * 0.48));
}

// A speech bubble whose tail points down to the court; the words wrap inside it.
void bubble(cairo_t* cr, const Job& job) {
    double W = job.w(), H = job.h();
    double bx = W * 0.03, by = H * 0.03, bw = W * 0.94, bh = H * 0.78, r = H * 0.14;
    auto shape = [&](double dy) {
        roundedRect(cr, bx, by + dy, bw, bh, r);
        cairo_move_to(cr, W * 0.42, by + bh - 2 + dy);
        cairo_line_to(cr, W * 0.5, H * 0.97 + dy);
        cairo_line_to(cr, W * 0.58, by + bh - 2 + dy);
        cairo_close_path(cr);
    };
    shape(H * 0.02);
    setColor(cr, Rgb(0, 0, 0, 0.25));
    cairo_fill(cr);
    shape(0);
    setColor(cr, Rgb(1, 1, 1, 0.97));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x1E88F0));
    cairo_set_line_width(cr, H * 0.025);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    TextStyle st;
    st.size = H * 0.13;
    // The bubble shows at half its pixels and the court camera at 0.8: 26 pixels are about 10
    // points on the screen, as small as the course's words may get.
    st.minSize = 26;
    st.wrap = true;
    st.fill = Rgb::hex(0x14214D);
    const double tx = bx + W * 0.07, ty = by + H * 0.05, tw = bw - W * 0.14, th = bh - H * 0.1;
    // Every bubble of a language in one size, the largest at which all of them fit, so the words do
    // not change size from one bubble to the next.
    cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* measure = cairo_create(scratch);
    double common = st.size;
    for (const char* v : kBubbles)
        common = std::min(common, drawText(measure, typeset(job.spec.language, job.word(std::string("bubble") + v)), tx,
                                           ty, tw, th, st));
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);
    st.size = common;
    bool fitted = true;
    drawText(cr, typeset(job.spec.language, job.word("bubble" + job.spec.value)), tx, ty, tw, th, st, &fitted);
    if (!fitted)
        std::fprintf(stderr, "skelvane_imagegen: %s: the words do not fit at the smallest type; shorten them\n",
                     job.spec.path.c_str());
}

}  // namespace

void addWordDrawers(DrawerTable& t) {
    t["word_button"] = wordButton;
    t["bubble"] = bubble;
}

}  // namespace imagegen
