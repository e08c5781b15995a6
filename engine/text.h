#pragma once
// Fonts and text layout. SDL_ttf has no font fallback, so every character picks the first face
// that has a glyph for it: DejaVu Sans for Latin and Cyrillic, Droid Sans Fallback for Japanese
// and Chinese (emboldened by SDL_ttf where it has no bold face). Layout is in canvas points and
// does not depend on the window size; only rasterisation does.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

class Text;

struct TextLine {
    std::string text;  // UTF-8, without the break's spaces
    double width = 0;  // points
};

struct TextLayout {
    std::vector<TextLine> lines;
    double width = 0;        // widest line, points
    double height = 0;       // lines × lineAdvance, points
    double lineAdvance = 0;  // distance between baselines, points
    double fontSize = 0;     // the size laid out: a text fitted into its box may be smaller than asked
    bool splitsWord = false; // some line ends inside a word (one word was wider than the box)
};

// Box a Text object occupies in its own coordinates before anchoring: wrapWidth wide when it wraps
// (the measured width otherwise), and as high as its `height` when one is set (the text sits at
// the top), otherwise as high as its lines.
struct TextBox {
    double width = 0, height = 0;
};
TextBox textBox(const Text& t);
TextBox textBox(const Text& t, const TextLayout& layout);  // with its layout at hand

// Decoding and classification used by the layout, exposed for tests.
std::vector<char32_t> decodeUtf8(const std::string& s);
void appendUtf8(std::string& out, char32_t cp);
bool isCjk(char32_t cp);  // ideographs, kana, hangul, CJK punctuation and full-width forms

class FontLibrary {
public:
    // The fonts the game ships with (Debian packages); a missing one is reported once and
    // measured by estimate so layout still works.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process-wide library. Text::measuredWidth() is const and has no engine at hand, so the
    // fonts (a cache of opened files, not game state) live here.
    static FontLibrary& shared();

    // Valid until the next call (the cache may be emptied when it grows large).
    const TextLayout& layout(const std::string& utf8, double fontSize, bool bold, double wrapWidth);
    double measure(const std::string& line, double fontSize, bool bold);  // one line, points
    // The layout at the largest size from fontSize down to minSize at which every word stays whole
    // and, when maxHeight > 0, the lines stay within it; at minSize when none does. Wrapped text only.
    const TextLayout& fit(const std::string& utf8, double fontSize, bool bold, double wrapWidth, double maxHeight,
                          double minSize);

    // A white line of text at pixelSize (in pixels), with transparent background: the caller
    // colours it. nullptr for an empty line or when nothing could be rendered.
    SDL_Surface* renderLine(const std::string& line, int pixelSize, bool bold);

private:
    struct Face {
        std::string path;
        bool synthBold;  // no bold file: SDL_ttf emboldens the outlines
    };
    struct Run {
        _TTF_Font* font;
        std::string text;
    };
    _TTF_Font* font(const Face& face, int pixelSize);
    void trimFonts();  // closes every font once many sizes are open (a window being resized)
    std::vector<Run> splitRuns(const std::string& line, int pixelSize, bool bold);
    int measurePixels(const std::string& line, int pixelSize, bool bold);
    int lineSkipPixels(int pixelSize, bool bold);

    std::vector<Face> regular_, boldFaces_;  // fallback chains, first choice first
    std::map<std::tuple<std::string, int, bool>, _TTF_Font*> fonts_;
    std::map<std::tuple<std::string, double, bool, double>, TextLayout> layouts_;
    std::map<std::tuple<std::string, double, bool, double, double, double>, double> fittedSizes_;
    bool ttfReady_ = false;
};

}  // namespace eng
