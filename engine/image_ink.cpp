#include "engine/image_ink.h"

#include <SDL.h>

#include <algorithm>

#include "engine/texture_cache.h"

namespace eng {

namespace {

struct Extent {
    int w, h;
};

// row(y) points at row y's pixels; inked(p) tells a pixel with any alpha.
template <class Row, class Inked>
void inkOf(const Extent* s, Row row, Inked inked, TextureInfo& info) {
    int top = 0, bottom = s->h - 1;
    while (top < s->h && std::none_of(row(top), row(top) + s->w, inked)) ++top;
    if (top == s->h) return;  // wholly transparent: left as it is
    while (std::none_of(row(bottom), row(bottom) + s->w, inked)) --bottom;
    int left = s->w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* r = row(y);
        for (int x = 0; x < left; ++x)
            if (inked(r[x])) left = x;
        for (int x = s->w - 1; x > right; --x)
            if (inked(r[x])) right = x;
    }
    info.inkX = std::max(0, left - 1);
    info.inkY = std::max(0, top - 1);
    info.inkW = std::min(s->w, right + 2) - info.inkX;
    info.inkH = std::min(s->h, bottom + 2) - info.inkY;

    // The transparent middle: rows grown up and down from the centre one at a time, towards the
    // side that keeps the rectangle wider, keeping the largest rectangle seen.
    const int cx = s->w / 2, cy = s->h / 2;
    if (inked(row(cy)[cx])) return;
    auto run = [&](int y, int& l, int& r) {  // the transparent run of row y through the centre column
        const auto* p = row(y);
        if (inked(p[cx])) return false;
        l = cx;
        r = cx;
        while (l > 0 && !inked(p[l - 1])) --l;
        while (r + 1 < s->w && !inked(p[r + 1])) ++r;
        return true;
    };
    int y0 = cy, y1 = cy, l = 0, r = 0;
    run(cy, l, r);
    long best = 0;
    int bx = 0, by = 0, bw = 0, bh = 0;
    for (;;) {
        const long area = long(r - l + 1) * (y1 - y0 + 1);
        if (area > best) best = area, bx = l, by = y0, bw = r - l + 1, bh = y1 - y0 + 1;
        int ul = 0, ur = -1, dl = 0, dr = -1;
        const bool up = y0 > 0 && run(y0 - 1, ul, ur), down = y1 + 1 < s->h && run(y1 + 1, dl, dr);
        if (!up && !down) break;
        const int upWidth = up ? std::min(r, ur) - std::max(l, ul) : -1;
        const int downWidth = down ? std::min(r, dr) - std::max(l, dl) : -1;
        if (upWidth >= downWidth) --y0, l = std::max(l, ul), r = std::min(r, ur);
        else ++y1, l = std::max(l, dl), r = std::min(r, dr);
    }
    // Worth cutting round only when it is a good part of the picture.
    if (bw > 2 && bh > 2 && 8 * long(bw) * bh >= long(s->w) * s->h) {
        info.holeX = bx + 1;
        info.holeY = by + 1;
        info.holeW = bw - 2;
        info.holeH = bh - 2;
    }
}

}  // namespace

void findInk(const SDL_Surface* s, TextureInfo& info) {
    if (!s || s->format->BytesPerPixel != 4 || s->format->Amask != 0xFF000000u || s->w <= 0 || s->h <= 0) return;
    const Extent e{s->w, s->h};
    auto row = [s](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
    inkOf(&e, row, [](Uint32 p) { return (p >> 24) != 0; }, info);
}

void findInk(const unsigned char* alpha, int w, int h, TextureInfo& info) {
    if (!alpha || w <= 0 || h <= 0) return;
    const Extent e{w, h};
    inkOf(&e, [alpha, w](int y) { return alpha + size_t(y) * size_t(w); }, [](unsigned char a) { return a != 0; }, info);
}

}  // namespace eng
