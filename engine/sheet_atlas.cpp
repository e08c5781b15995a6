/*
 * Cuts a sprite sheet into a grid of equal cells, trims each cell to its inked rectangle and packs
 * the rectangles into one picture, with a layout that records where each went. SheetPacker takes
 * the sheet one band (a row of cells) at a time, top to bottom, and finish() then sorts, places
 * and copies what was kept. Both entry points feed it: packSheet from a decoded surface,
 * loadPackedSheet from a row reader, so that the full sheet need not be in memory at once.
 */
#include "engine/sheet_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/image_ink.h"
#include "engine/png_rows.h"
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
        // x > 0 keeps a frame wider than the shelf from opening an empty one first. At width 10,
        // frames 6x5, 4x4 and 3x2 land at (0,0), (6,0) and (0,5), giving 10x7.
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

// The shelf width that packs tightest within the side limit.
Placement tightest(const std::vector<SheetFrame>& frames, const std::vector<size_t>& order) {
    // Starts at 1 so that a sheet of blank frames, whose widths sum to 0, finds no candidate and
    // takes the fallback below, which still places every frame.
    int widest = 1;
    for (const SheetFrame& f : frames) widest = std::max(widest, f.w);
    Placement best;
    bool found = false;
    long width = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        // Candidate widths are the running sums in packing order, so each one ends the first shelf
        // exactly at a frame's edge.
        width += frames[order[k]].w;
        if (width < widest) continue;
        Placement p = shelves(frames, order, int(width));
        const bool fits = p.w <= kMaxSide && p.h <= kMaxSide, bestFits = best.w <= kMaxSide && best.h <= kMaxSide;
        // Fitting the limit ranks before area; on a tie the earlier, narrower candidate stays.
        if (!found || (fits && !bestFits) || (fits == bestFits && long(p.w) * p.h < long(best.w) * best.h)) {
            best = std::move(p);
            found = true;
        }
    }
    return found ? best : shelves(frames, order, widest);
}

}  // namespace

SheetPacker::SheetPacker(int sheetW, int sheetH, int frameW, int frameH, uint32_t format)
    : format_(format), sheetW_(std::max(1, sheetW)), sheetH_(std::max(1, sheetH)) {
    // A frame size of zero or less means the whole side of the sheet. Only whole cells count: 100
    // pixels at 30 a frame make 3 columns, and the last 10 are ignored.
    layout_.frameW = frameW > 0 ? frameW : sheetW_;
    layout_.frameH = frameH > 0 ? frameH : sheetH_;
    layout_.cols = std::max(1, sheetW_ / layout_.frameW);
    layout_.rows = std::max(1, sheetH_ / layout_.frameH);
}

// Shorter than a frame only when the frame is taller than the sheet, which then has a single band.
int SheetPacker::bandRows(int band) const { return std::min(layout_.frameH, sheetH_ - band * layout_.frameH); }

void SheetPacker::addBand(const unsigned char* pixels, int pitch) {
    if (bandsIn_ >= layout_.rows) return;
    const int h = bandRows(bandsIn_++);
    for (int c = 0; c < layout_.cols; ++c) {
        const int x = c * layout_.frameW, w = std::min(layout_.frameW, sheetW_ - x);
        // The view borrows the caller's pixels, so freeing it leaves them alone.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels + x * 4), w, h, 32,
                                                               pitch, format_);
        TextureInfo ink;
        findInk(view, ink);
        SDL_FreeSurface(view);
        SheetFrame f;
        std::vector<uint32_t> kept;
        // A blank cell keeps zero size but is still pushed, so frames and inked_ share the grid's
        // index.
        if (ink.inkW > 0 && ink.inkH > 0) {
            f = {0, 0, ink.inkW, ink.inkH, ink.inkX, ink.inkY};
            // Copied out because the caller may reuse its band buffer for the next call.
            kept.resize(size_t(f.w) * size_t(f.h));
            for (int row = 0; row < f.h; ++row)
                std::memcpy(kept.data() + size_t(row) * size_t(f.w), pixels + (f.dy + row) * pitch + (x + f.dx) * 4,
                            size_t(f.w) * 4);
        }
        layout_.frames.push_back(f);
        inked_.push_back(std::move(kept));
    }
}

PackedSheet SheetPacker::finish() {
    PackedSheet out;
    std::vector<SheetFrame>& frames = layout_.frames;
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not frames: the layout must stay in grid order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].h > frames[b].h; });
    const Placement best = tightest(frames, order);
    layout_.packedW = std::max(1, best.w);
    layout_.packedH = std::max(1, best.h);
    SDL_Surface* packed = SDL_CreateRGBSurfaceWithFormat(0, layout_.packedW, layout_.packedH, 32, format_);
    if (!packed) return out;
    // Gaps beside and under frames are never written below, so they must start as zeros.
    std::memset(packed->pixels, 0, size_t(packed->pitch) * size_t(packed->h));
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        SheetFrame& f = frames[i];
        if (f.w <= 0) continue;
        f.x = best.at[k].first;
        f.y = best.at[k].second;
        for (int row = 0; row < f.h; ++row)
            std::memcpy(static_cast<unsigned char*>(packed->pixels) + (f.y + row) * packed->pitch + f.x * 4,
                        inked_[i].data() + size_t(row) * size_t(f.w), size_t(f.w) * 4);
        // Swapping releases the memory at once, where clear() would keep the capacity.
        std::vector<uint32_t>().swap(inked_[i]);
    }
    // The layout moves out, so a packer can finish only once.
    out.layout = std::move(layout_);
    out.pixels = DecodedImage::adopt(packed);
    return out;
}

PackedSheet packSheet(const SDL_Surface* sheet, int frameW, int frameH) {
    if (!sheet || sheet->format->BytesPerPixel != 4 || sheet->w <= 0 || sheet->h <= 0) return {};
    SheetPacker packer(sheet->w, sheet->h, frameW, frameH, sheet->format->format);
    const auto* base = static_cast<const unsigned char*>(sheet->pixels);
    for (int b = 0; b < packer.bands(); ++b) packer.addBand(base + size_t(b) * size_t(packer.bandRows(0)) * size_t(sheet->pitch), sheet->pitch);
    return packer.finish();
}

PackedSheet loadPackedSheet(const std::string& file, uint32_t format, int frameW, int frameH, std::string& error) {
    PngRows rows(file, format);
    if (!rows.ok()) {
        // Anything the row reader does not take decodes whole, as any image does.
        const DecodedImage whole = DecodedImage::load(file, format, error);
        PackedSheet packed = packSheet(whole.get(), frameW, frameH);
        // When decoding itself failed, the loader's error is left as it is.
        if (whole.get() && !packed.pixels.get()) error = "cannot pack its frames";
        return packed;
    }
    SheetPacker packer(rows.width(), rows.height(), frameW, frameH, format);
    const int pitch = rows.width() * 4;
    // One band's buffer serves the whole file.
    std::vector<uint32_t> band(size_t(rows.width()) * size_t(packer.bandRows(0)));
    for (int b = 0; b < packer.bands(); ++b) {
        if (!rows.read(reinterpret_cast<unsigned char*>(band.data()), pitch, packer.bandRows(b))) {
            error = rows.error().empty() ? "damaged" : rows.error();
            return {};
        }
        packer.addBand(reinterpret_cast<const unsigned char*>(band.data()), pitch);
    }
    return packer.finish();
}

}  // namespace eng
