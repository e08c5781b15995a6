#include "engine/sheet_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/image_ink.h"
#include "engine/texture_cache.h"

namespace eng {

namespace {

// Both sides of the packed picture stay within what every renderer takes as one texture.
constexpr int kMaxSide = 4096;

struct Placement {
    int w = 0, h = 0;
    std::vector<std::pair<int, int>> at;  // by position in `order`
};

// Next-fit shelves of at most `width`, tallest frames first.
Placement shelves(const std::vector<SheetFrame>& frames, const std::vector<size_t>& order, int width) {
    Placement p;
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const SheetFrame& f = frames[i];
        if (x > 0 && x + f.w > width) {
            y += shelf;
            x = shelf = 0;
        }
        p.at.emplace_back(x, y);
        x += f.w;
        shelf = std::max(shelf, f.h);
        p.w = std::max(p.w, x);
    }
    p.h = y + shelf;
    return p;
}

}  // namespace

PackedSheet packSheet(const SDL_Surface* sheet, int frameW, int frameH) {
    PackedSheet out;
    if (!sheet || sheet->format->BytesPerPixel != 4 || sheet->w <= 0 || sheet->h <= 0) return out;
    SheetLayout& l = out.layout;
    l.frameW = frameW > 0 ? frameW : sheet->w;
    l.frameH = frameH > 0 ? frameH : sheet->h;
    l.cols = std::max(1, sheet->w / l.frameW);
    l.rows = std::max(1, sheet->h / l.frameH);
    const auto* base = static_cast<const Uint8*>(sheet->pixels);
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.cols; ++c) {
            const int x = c * l.frameW, y = r * l.frameH;
            const int w = std::min(l.frameW, sheet->w - x), h = std::min(l.frameH, sheet->h - y);
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint8*>(base + y * sheet->pitch + x * 4),
                                                                   w, h, 32, sheet->pitch, sheet->format->format);
            TextureInfo ink;
            findInk(view, ink);
            SDL_FreeSurface(view);
            SheetFrame f;
            if (ink.inkW > 0 && ink.inkH > 0) f = {0, 0, ink.inkW, ink.inkH, ink.inkX, ink.inkY};
            l.frames.push_back(f);
        }

    std::vector<size_t> order(l.frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return l.frames[a].h > l.frames[b].h; });
    // The shelf width that packs tightest within the side limit.
    int widest = 1;
    for (const SheetFrame& f : l.frames) widest = std::max(widest, f.w);
    Placement best;
    bool found = false;
    for (size_t k = 1, width = 0; k <= order.size(); ++k) {
        width += size_t(l.frames[order[k - 1]].w);
        if (int(width) < widest) continue;
        Placement p = shelves(l.frames, order, int(width));
        const bool fits = p.w <= kMaxSide && p.h <= kMaxSide, bestFits = best.w <= kMaxSide && best.h <= kMaxSide;
        const bool better = !found || (fits && !bestFits) ||
                            (fits == bestFits && long(p.w) * p.h < long(best.w) * best.h);
        if (better) best = std::move(p), found = true;
    }
    if (!found) best = shelves(l.frames, order, widest);
    l.packedW = std::max(1, best.w);
    l.packedH = std::max(1, best.h);

    SDL_Surface* packed = SDL_CreateRGBSurfaceWithFormat(0, l.packedW, l.packedH, 32, sheet->format->format);
    if (!packed) return out;
    std::memset(packed->pixels, 0, size_t(packed->pitch) * size_t(packed->h));
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        SheetFrame& f = l.frames[i];
        if (f.w <= 0) continue;
        f.x = best.at[k].first;
        f.y = best.at[k].second;
        const int sx = int(i % size_t(l.cols)) * l.frameW + f.dx, sy = int(i / size_t(l.cols)) * l.frameH + f.dy;
        for (int row = 0; row < f.h; ++row)
            std::memcpy(static_cast<Uint8*>(packed->pixels) + (f.y + row) * packed->pitch + f.x * 4,
                        base + (sy + row) * sheet->pitch + sx * 4, size_t(f.w) * 4);
    }
    out.pixels = DecodedImage::adopt(packed);
    return out;
}

}  // namespace eng
