/*
 * Turns UTF-8 text into measured, wrapped lines and into white line images, using SDL_ttf and a
 * chain of fallback faces. A Text asks the shared FontLibrary for fit(), which searches for a font
 * size by calling layout(); layout() cuts the text into paragraphs and lines, measuring each
 * candidate through splitRuns(), which gives every character a face. Layouts, fitted sizes and
 * open fonts are cached, and a cache that reaches its limit is emptied whole. Font pointers
 * therefore live only until the next trimFonts(), and layout references only until a later call
 * clears the cache.
 */
#include "engine/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/display.h"
#include "engine/font_files.h"
#include "engine/line_breaks.h"

namespace eng {

namespace {

// Layout is measured at this many pixels per point, so widths keep sub-point precision while
// staying independent of the window's scale.
constexpr double kLayoutScale = 4;
// Limits both the layouts and the fitted sizes, each counted on its own.
constexpr size_t kMaxCachedLayouts = 1024;
// Looked at only by trimFonts(), so the fonts opened during one call can go past it.
constexpr size_t kMaxOpenFonts = 64;
// A text shrinking into its box tries sizes this many points apart.
constexpr double kFitStep = 0.25;

// Family and style, as fontconfig names them (Debian: fonts-dejavu-core, fonts-droid-fallback).
struct FaceName {
    const char* family;
    const char* style;
};
constexpr FaceName kDejaVu{"DejaVu Sans", "Book"};
constexpr FaceName kDejaVuBold{"DejaVu Sans", "Bold"};
constexpr FaceName kDroid{"Droid Sans Fallback", "Regular"};

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    // U+3000 (ideographic space) is three bytes: E3 80 80.
    while (s.size() >= 3 && s.compare(s.size() - 3, 3, "\xE3\x80\x80") == 0) s.resize(s.size() - 3);
    return s;
}

}  // namespace

// Never fails: bad input gives U+FFFD. E3 81 82 starts as 3, becomes 0xC1 and then 0x3042, while a
// text cut off after E3 81 gives two replacement characters, one per byte.
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell the length; 0 marks a continuation byte or a value from
        // 0xF8 up, neither of which can start a character.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // The length check comes first, so the loop below cannot read past the end of a cut-off
        // sequence.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {  // a damaged byte becomes one replacement character
            out.push_back(0xFFFD);
            // Steps one byte, not len, so a good character right after the damage survives: E3 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The reverse of decodeUtf8: U+3042 becomes E3 81 82. A replacement character is written as three
// bytes, so damaged text can come back longer than it was.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The ranges are inclusive and also hold kana, Hangul, CJK punctuation (U+3000 too) and the
// full-width and half-width forms, not ideographs alone.
bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// The order of add() calls is the order of preference: DejaVu first, Droid for what it lacks. When
// SDL_ttf cannot start, both chains stay empty, which leads to estimated widths and no line
// images.
FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "skelvane: cannot start the font renderer (%s); text is measured by estimate\n",
                     TTF_GetError());
        return;
    }
    ttfReady_ = true;
    auto add = [](std::vector<Face>& chain, FaceName face, bool synth) {
        const std::string path = findFontFile(face.family, face.style);
        if (!path.empty())
            chain.push_back({path, synth});
        else
            std::fprintf(stderr, "skelvane: font \"%s\" (%s) is not installed; its characters will not show\n",
                         face.family, face.style);
    };
    add(regular_, kDejaVu, false);
    add(regular_, kDroid, false);
    add(boldFaces_, kDejaVuBold, false);
    // The Droid face asked for is the regular one, so its bold is made by SDL_ttf.
    add(boldFaces_, kDroid, true);
    // Reached when neither face was found for bold; bold text then shows in the regular weight.
    if (boldFaces_.empty()) boldFaces_ = regular_;
}

FontLibrary::~FontLibrary() {
    if (TTF_WasInit() == 0) return;  // someone shut SDL_ttf down already; the fonts went with it
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // TTF_Quit is left to process exit: other libraries may share SDL_ttf.
}

// Built on the first call and kept until exit. Measuring changes the caches too, and nothing here
// locks them, so calls must not overlap between threads.
FontLibrary& FontLibrary::shared() {
    static FontLibrary lib;
    return lib;
}

// The result can be null. A failed open is cached as well, so the message is not repeated at each
// lookup. The synthetic bold flag is part of the key because the style is set on the open font
// itself, which would otherwise turn regular text bold.
_TTF_Font* FontLibrary::font(const Face& face, int pixelSize) {
    const auto key = std::make_tuple(face.path, pixelSize, face.synthBold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(face.path.c_str(), pixelSize);
    if (!f)
        std::fprintf(stderr, "skelvane: cannot open font %s (%s)\n", face.path.c_str(), TTF_GetError());
    else if (face.synthBold)
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

// Every pointer got from font() is dead once this clears the map, so it may run only while no
// caller holds a font or a Run.
void FontLibrary::trimFonts() {
    if (fonts_.size() < kMaxOpenFonts) return;
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

// Cuts a line into stretches drawn with one font each; joined, their texts are the whole line.
// "HP" followed by U+3042 gives two runs when the first face lacks the kana. The result is empty
// when no face of the chain opens.
std::vector<FontLibrary::Run> FontLibrary::splitRuns(const std::string& line, int pixelSize, bool bold) {
    std::vector<Run> runs;
    const auto& chain = bold ? boldFaces_ : regular_;
    if (chain.empty()) return runs;
    std::vector<TTF_Font*> fonts;
    for (const auto& face : chain) fonts.push_back(font(face, pixelSize));
    // The first face that opened, which need not be the first in the chain.
    TTF_Font* primary = nullptr;
    for (auto* f : fonts)
        if (f && !primary) primary = f;
    if (!primary) return runs;
    for (char32_t cp : decodeUtf8(line)) {
        TTF_Font* chosen = primary;  // nobody has it: the first face draws its missing-glyph box
        for (auto* f : fonts)
            if (f && TTF_GlyphIsProvided32(f, cp)) {
                chosen = f;
                break;
            }
        // Spaces stay with the run they are in rather than starting a new one.
        if (!runs.empty() && isBreakSpace(cp) && TTF_GlyphIsProvided32(runs.back().font, cp)) chosen = runs.back().font;
        if (runs.empty() || runs.back().font != chosen) runs.push_back({chosen, {}});
        appendUtf8(runs.back().text, cp);
    }
    return runs;
}

int FontLibrary::measurePixels(const std::string& line, int pixelSize, bool bold) {
    if (line.empty()) return 0;
    // Without fonts a character counts as 0.6 of the size: 10 characters at 48 pixels give 288.
    if (!ttfReady_ || regular_.empty()) return static_cast<int>(decodeUtf8(line).size() * pixelSize * 0.6);
    int total = 0;
    for (const auto& run : splitRuns(line, pixelSize, bold)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// Takes the tallest face of the whole chain, not of the characters in use, so line spacing does
// not change when CJK text appears. With no usable font, 48 pixels give 58.
int FontLibrary::lineSkipPixels(int pixelSize, bool bold) {
    int skip = 0;
    for (const auto& face : bold ? boldFaces_ : regular_)
        if (auto* f = font(face, pixelSize)) skip = std::max(skip, std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)));
    return skip > 0 ? skip : static_cast<int>(std::ceil(pixelSize * 1.2));
}

double FontLibrary::measure(const std::string& line, double fontSize, bool bold) {
    // A 12-point text is measured at 48 pixels, and a width of 101 pixels comes back as 25.25
    // points. At least 1 pixel is asked for, even at size 0.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * kLayoutScale)));
    return measurePixels(line, px, bold) / kLayoutScale;
}

// The reference must not be kept across later layout() or fit() calls, since a miss on a full
// cache drops all layouts.
const TextLayout& FontLibrary::layout(const std::string& utf8, double fontSize, bool bold, double wrapWidth) {
    const auto key = std::make_tuple(utf8, fontSize, bold, wrapWidth);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;

    trimFonts();  // before any font pointer is held
    TextLayout out;
    out.fontSize = fontSize;
    const int px = std::max(1, static_cast<int>(std::lround(std::max(fontSize, 0.0) * kLayoutScale)));
    out.lineAdvance = lineSkipPixels(px, bold) / kLayoutScale;
    auto width = [&](const std::string& s) { return measurePixels(s, px, bold) / kLayoutScale; };
    auto push = [&](std::string s) {
        // Trimmed before measuring, so the space at a wrap adds no width. Unwrapped lines skip
        // this and keep their trailing spaces.
        s = trimRight(std::move(s));
        const double w = width(s);
        out.lines.push_back({std::move(s), w});
    };

    size_t start = 0;
    // The "<=" gives a final newline its empty last line: "a\n" makes two paragraphs, the second
    // starting at the text's end.
    while (start <= utf8.size()) {
        size_t nl = utf8.find('\n', start);
        if (nl == std::string::npos) nl = utf8.size();
        std::string para = utf8.substr(start, nl - start);
        // Text with CRLF line ends would otherwise carry the carriage return into the line.
        if (!para.empty() && para.back() == '\r') para.pop_back();
        start = nl + 1;

        if (wrapWidth <= 0) {
            out.lines.push_back({para, width(para)});
        } else {
            const auto cps = decodeUtf8(para);
            for (auto& line : wrapParagraph(cps, wrapWidth, width)) {
                out.splitsWord = out.splitsWord || line.splitsWord;
                push(std::move(line.text));
            }
        }
        if (nl >= utf8.size()) break;
    }
    for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.lines.size() * out.lineAdvance;

    // Cleared before the insertion, so the entry whose reference is returned survives.
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
    return layouts_.emplace(key, std::move(out)).first->second;
}

// The caller owns the surface and frees it. Null means an empty line, no usable font or nothing
// drawn. pixelSize is in real pixels, without the layout scale.
SDL_Surface* FontLibrary::renderLine(const std::string& line, int pixelSize, bool bold) {
    if (line.empty() || !ttfReady_) return nullptr;
    // Must come before splitRuns(), whose runs hold font pointers that are used until the last
    // blit.
    trimFonts();
    const auto runs = splitRuns(line, pixelSize, bold);
    if (runs.empty()) return nullptr;
    // Every line shares one baseline, the deepest ascent of the faces in the chain, so lines with
    // and without CJK characters sit alike.
    int ascent = 0, descent = 0, width = 0;
    for (const auto& face : bold ? boldFaces_ : regular_)
        if (auto* f = font(face, pixelSize)) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            // SDL_ttf gives the descent as a negative number, below the baseline.
            descent = std::max(descent, -TTF_FontDescent(f));
        }
    std::vector<SDL_Surface*> parts;
    for (const auto& run : runs) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        // A failed run is stored as null too, which keeps parts[i] matched to runs[i].
        parts.push_back(s);
        if (s) width += s->w;
    }
    const int height = std::max(ascent + descent, lineSkipPixels(pixelSize, bold));
    SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                                 : nullptr;
    if (out) {
        // Transparent, yet white like the glyphs, so filtered scaling mixes no dark colour into
        // their edges.
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        int x = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            SDL_Surface* s = parts[i];
            if (!s) continue;
            // Copy, not blend: runs do not overlap and blending onto a clear surface darkens the edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // With a shared ascent of 45, a face whose own ascent is 38 is placed 7 pixels down,
            // which puts both on one baseline.
            SDL_Rect dst{x, ascent - TTF_FontAscent(runs[i].font), s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
            x += s->w;
        }
    }
    for (auto* s : parts)
        if (s) SDL_FreeSurface(s);
    return out;
}

// Finds the largest tried size at which no word is split and the height fits; a maxHeight of 0 or
// less sets no height limit. Without a wrap width, or with no smaller size allowed, the text is
// laid out as asked.
const TextLayout& FontLibrary::fit(const std::string& utf8, double fontSize, bool bold, double wrapWidth,
                                   double maxHeight, double minSize) {
    if (wrapWidth <= 0 || minSize <= 0 || minSize >= fontSize) return layout(utf8, fontSize, bold, wrapWidth);
    // Texts are drawn in several passes a frame: the size found is kept, not searched for again.
    const auto key = std::make_tuple(utf8, fontSize, bold, wrapWidth, maxHeight, minSize);
    auto it = fittedSizes_.find(key);
    if (it == fittedSizes_.end()) {
        double size = fontSize;
        // From 12 with a minimum of 11.6 it tries 12 and 11.75, then stops at 11.6. The minimum is
        // accepted untested, so a text may still overflow there.
        for (; size > minSize; size = std::max(minSize, size - kFitStep)) {
            const TextLayout& l = layout(utf8, size, bold, wrapWidth);
            if (!l.splitsWord && (maxHeight <= 0 || l.height <= maxHeight + 1e-9)) break;
        }
        if (fittedSizes_.size() >= kMaxCachedLayouts) fittedSizes_.clear();
        it = fittedSizes_.emplace(key, size).first;
    }
    // Only the size is remembered, so the layout is simply rebuilt if its cache was cleared
    // meanwhile.
    return layout(utf8, it->second, bold, wrapWidth);
}

TextBox textBox(const Text& t) { return textBox(t, t.layout()); }

// A set width or height wins over the measured one. The wrap width counts with its padding: 200
// with 10 on each side wraps at 180, but the box stays 200 wide.
TextBox textBox(const Text& t, const TextLayout& l) {
    TextBox box;
    box.width = t.wrapWidth > 0 ? t.wrapWidth : l.width;
    box.height = t.height > 0 ? t.height : l.height;
    return box;
}

// Nothing needs invalidating, because the caches are keyed by the text itself.
void Text::setText(const std::string& t) { text_ = t; }

const TextLayout& Text::layout() const {
    // Padding wider than the box must not reach 0, which would turn wrapping off: 15 less 20
    // becomes 1.
    const double wrap = wrapWidth > 0 ? std::max(1.0, wrapWidth - padLeft - padRight) : 0.0;
    return FontLibrary::shared().fit(text_, fontSize, bold, wrap, fitHeight, minFontSize);
}

double Text::measuredWidth() const { return layout().width; }

double Text::measuredHeight() const { return layout().height; }

// The origin is the anchor point: a box 200 wide with anchorX 0.5 starts at -100.
void Text::localBounds(double& l, double& t, double& w, double& h) const {
    const TextBox box = textBox(*this);
    w = box.width;
    h = box.height;
    l = -anchorX * w;
    t = -anchorY * h;
}

}  // namespace eng
