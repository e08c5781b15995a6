/*
 * Keeps textures for images, packed sheets, recoloured copies and text lines, making each on first
 * request and stamping it with the frame that last asked for it. A plain PNG is only started on a
 * worker when requested; finishLoads() completes its texture and has to run before that texture is
 * drawn. The loader's ids are indexes into loading_, which ties a finished decode back to its
 * cache entry. Cached textures are freed only in endFrame() and the destructor, so a returned
 * pointer holds while a frame is built. Plain images and sheets leave under a byte budget,
 * recoloured copies by age, and text lines by both count and age.
 */
#include "engine/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/asset_folders.h"
#include "engine/display.h"
#include "engine/image_ink.h"
#include "engine/image_loader.h"
#include "engine/text.h"

namespace eng {

namespace {
// Frames a processed image or text line may go unused before it is freed (about 5 s at 60 fps).
constexpr long kKeepFrames = 300;
// Unused text lines freed a frame below the cap: a few, so no frame pays for a big sweep.
constexpr int kStaleLinesPerFrame = 4;
// Frames back a texture must not have been used in to be freed: the frame compared against the
// current one must still hold its textures, so equal pointers mean equal pictures.
constexpr long kInUseFrames = 2;

// Needed after hueMatrix(), whose results can leave 0..1: pure red turned by 180 degrees gives a
// red of -0.574.
double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Four bytes a pixel, as the image formats here are 32-bit. Widening before multiplying keeps a
// huge texture from overflowing int; an entry with no size counts as 0.
size_t bytesOf(const TextureInfo& t) { return size_t(t.w) * size_t(t.h) * 4; }

// Turns s's pixels (ARGB8888) by hueDeg round the grey axis, or to white keeping their alpha.
void processPixels(SDL_Surface* s, int hueDeg, bool mask) {
    // Works in place and reads 32-bit words, so callers must load the surface as ARGB8888 first.
    // At 180 degrees opaque red (255,0,0) becomes (0,109,109).
    double m[9];
    hueMatrix(hueDeg, m);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch in bytes, since a surface's rows may be padded beyond w * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            if (mask) {
                // The turn is skipped altogether, so a mask's hue has no effect on it.
                row[x] = (p & 0xFF000000u) | 0x00FFFFFFu;
                continue;
            }
            const double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
            const double nr = clamp01(m[0] * r + m[1] * g + m[2] * b);
            const double ng = clamp01(m[3] * r + m[4] * g + m[5] * b);
            const double nb = clamp01(m[6] * r + m[7] * g + m[8] * b);
            row[x] = (p & 0xFF000000u) | (Uint32(std::lround(nr * 255)) << 16) | (Uint32(std::lround(ng * 255)) << 8) |
                     Uint32(std::lround(nb * 255));
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

// Fills a row-major 3×3 matrix for RGB. The weights in each row add up to 1 at every angle, so
// greys stay as they are, and at 0 degrees it is the identity. Results are not clamped here;
// callers do that.
void hueMatrix(double degrees, double m[9]) {
    const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    const double v[9] = {0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928,
                         0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283,
                         0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072};
    std::copy(v, v + 9, m);
}

// Turns the hue first, then moves the result towards black or white, so brightness acts on the
// turned colour. Alpha is untouched.
Color applyEffect(Color c, const FillEffect& e) {
    if (e.hue != 0) {
        double m[9];
        hueMatrix(e.hue, m);
        // A copy, because c.r is overwritten before green and blue are worked out from the old
        // red.
        const Color in = c;
        c.r = clamp01(m[0] * in.r + m[1] * in.g + m[2] * in.b);
        c.g = clamp01(m[3] * in.r + m[4] * in.g + m[5] * in.b);
        c.b = clamp01(m[6] * in.r + m[7] * in.g + m[8] * in.b);
    }
    // -1 gives black and 1 gives white. A channel of 0.8 at -0.25 becomes 0.6; one of 0.2 at 0.5
    // also becomes 0.6, half of the way to 1.
    const double b = std::clamp(e.brightness, -1.0, 1.0);
    if (b < 0) {
        c.r *= 1 + b;
        c.g *= 1 + b;
        c.b *= 1 + b;
    } else if (b > 0) {
        c.r += (1 - c.r) * b;
        c.g += (1 - c.g) * b;
        c.b += (1 - c.b) * b;
    }
    return c;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetsDir, ReportedImages* reported)
    : renderer_(renderer), assetsDir_(std::move(assetsDir)), reported_(reported ? reported : &ownReported_),
      imageFormat_(SDL_PIXELFORMAT_ARGB8888),
      loader_(std::make_unique<ImageLoader>()) {
    while (assetsDir_.size() > 1 && assetsDir_.back() == '/') assetsDir_.pop_back();
    // IMG_Init returns the flags it has ready, so the PNG bit is tested rather than the whole
    // value. A failure is printed and construction goes on.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        std::fprintf(stderr, "skelvane: PNG support is unavailable (%s)\n", IMG_GetError());
    // A GPU renderer takes a PNG's byte order as it is. The software one blits it to the screen's
    // order on every copy, so images are turned into that order once, when they load.
    SDL_RendererInfo info;
    // Selects the path in startLoad(). It stays false without a renderer or when the renderer
    // can't be queried.
    softwareTextures_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // ARGB8888 is kept unless an accelerated renderer lists ABGR8888 among its formats.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) imageFormat_ = SDL_PIXELFORMAT_ABGR8888;
}

// Pending loads are finished first: a worker may still be writing into a locked texture's memory,
// and loading_ holds bare texture pointers. The renderer must still be alive here.
TextureCache::~TextureCache() {
    finishLoads();
    for (auto& [k, t] : images_)
        if (t.info.texture) SDL_DestroyTexture(t.info.texture);
    for (auto& [k, e] : processed_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : sheets_)
        if (e.sheet.info.texture) SDL_DestroyTexture(e.sheet.info.texture);
    for (auto& [k, l] : lines_)
        if (l.entry.info.texture) SDL_DestroyTexture(l.entry.info.texture);
}

// Absolute paths pass through, and so do relative ones when no assets folder is set. With
// "assets", "ui/a.png" becomes "assets/ui/a.png".
std::string TextureCache::resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    if (assetsDir_.empty()) return path;
    return assetsDir_ + "/" + path;
}

// Prints once per resolved path, however often the load is retried. The folder test comes first,
// so a path it excludes is not marked as reported either.
void TextureCache::reportUnloadable(const std::string& path, const std::string& why) {
    const std::string full = resolve(path);
    if (!inMissingAssetFolder(assetsDir_, path) && reported_->insert(full).second)
        std::fprintf(stderr, "skelvane: cannot load image %s (%s); drawing nothing in its place\n", full.c_str(),
                     why.c_str());
}

DecodedImage TextureCache::loadSurface(const std::string& path, uint32_t format) {
    std::string error;
    // An empty path is passed on as empty; resolving it would give the assets folder itself.
    DecodedImage d = DecodedImage::load(path.empty() ? std::string() : resolve(path), format, error);
    if (!d.get()) reportUnloadable(path, error);
    return d;
}

// SDL copies the pixels, so the surface may be freed straight afterwards. Blending is set
// explicitly rather than left to whatever mode the surface carried.
SDL_Texture* TextureCache::makeTexture(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    else std::fprintf(stderr, "skelvane: cannot make a texture (%s)\n", SDL_GetError());
    return t;
}

// A null surface or a failed texture gives an info without a texture, which callers cache as a
// failure instead of trying again each frame.
TextureInfo TextureCache::upload(SDL_Surface* s) {
    TextureInfo info;
    if (!s) return info;
    info.texture = makeTexture(s);
    if (info.texture) {
        info.w = s->w;
        info.h = s->h;
        findInk(s, info);
    }
    return info;
}

// Shared by sheets made at once and those arriving from a worker. Unlike upload(), it looks for no
// ink; the layout travels with the texture instead.
SheetTexture TextureCache::packedTexture(const SDL_Surface* s, const SheetLayout& layout) {
    SheetTexture t;
    if (!s) return t;
    t.info.texture = makeTexture(const_cast<SDL_Surface*>(s));
    if (!t.info.texture) return t;
    t.info.w = s->w;
    t.info.h = s->h;
    t.layout = layout;
    return t;
}

// Returns nullptr both for a sheet that failed and for one still loading; only the latter raises
// sheetsAwaited_. The entry is filled in place later, so a following call with the same arguments
// finds it.
const SheetTexture* TextureCache::sheet(const std::string& path, int frameW, int frameH, double hue, bool mask) {
    // Whole degrees in 0..359 keep the number of copies bounded: -30 becomes 330, and 359.7 rounds
    // to 360 and wraps to 0. Masks use 0, so they share one entry whatever hue was asked.
    int hueDeg = static_cast<int>(std::lround(std::fmod(hue, 360.0)));
    hueDeg = mask ? 0 : ((hueDeg % 360) + 360) % 360;
    const SheetKey key{path, std::max(0, frameW), std::max(0, frameH), hueDeg, mask};
    const bool plain = hueDeg == 0 && !mask;
    auto it = sheets_.find(key);
    if (it == sheets_.end()) {
        SheetEntry entry;
        const std::string full = path.empty() ? std::string() : resolve(path);
        if (plain && !full.empty() && pngSize(full)) {
            // Decoded and packed on a worker while the frame is built; the frame is built again
            // once it is in.
            loader_->start(int(loading_.size()), full, imageFormat_, true, frameW, frameH);
            // Must directly follow start(): the id given there was loading_.size(), the index this
            // entry now takes.
            loading_.push_back({path, nullptr, true, key, nullptr, 0});
            entry.loading = true;
        } else {
            // Processed copies are rare and small: made at once, as ARGB.
            const DecodedImage decoded = loadSurface(path, plain ? imageFormat_ : uint32_t(SDL_PIXELFORMAT_ARGB8888));
            if (SDL_Surface* s = decoded.get()) {
                if (!plain) processPixels(s, hueDeg, mask);
                const PackedSheet packed = packSheet(s, frameW, frameH);
                entry.sheet = packedTexture(packed.pixels.get(), packed.layout);
            }
        }
        it = sheets_.emplace(key, std::move(entry)).first;
        // Adds 0 for a sheet still loading; finishLoads() adds its real size. Processed copies
        // stay out of the sum because trimImages() never frees them.
        if (plain) imageBytes_ += bytesOf(it->second.sheet.info);
    }
    it->second.lastUsed = frame_;
    if (it->second.loading) sheetsAwaited_ = true;
    return it->second.sheet.info.texture ? &it->second.sheet : nullptr;
}

// Counts processed copies and text lines too, unlike imageBytes_, which covers only what the
// budget governs. It walks the four maps on each call.
size_t TextureCache::textureBytes() const {
    size_t n = 0;
    for (const auto& [k, e] : images_) n += bytesOf(e.info);
    for (const auto& [k, e] : sheets_) n += bytesOf(e.sheet.info);
    for (const auto& [k, e] : processed_) n += bytesOf(e.info);
    for (const auto& [k, l] : lines_) n += bytesOf(l.entry.info);
    return n;
}

// The size is right at once, taken from the PNG header, but pixels and ink may not be there until
// finishLoads() has run. A failed image is remembered with a null texture.
const TextureInfo* TextureCache::image(const std::string& path) {
    auto it = images_.find(path);
    if (it == images_.end()) {
        // Loaded for the frame that first draws it: decoded on a worker while the frame is built,
        // its texture filled before the frame is drawn.
        Entry entry;
        if (SDL_Texture* t = startLoad(path)) {
            entry.info.texture = t;
            SDL_QueryTexture(t, nullptr, nullptr, &entry.info.w, &entry.info.h);
        } else {
            // The temporary DecodedImage lives to the end of this statement, so its surface is
            // still there while upload() reads it.
            entry.info = upload(loadSurface(path, imageFormat_).get());
        }
        it = images_.emplace(path, entry).first;
        // Counted once, on insertion. finishLoads() changes the ink but not the size, so
        // trimImages() later subtracts the same amount.
        imageBytes_ += bytesOf(it->second.info);
    }
    it->second.lastUsed = frame_;
    return it->second.info.texture ? &it->second.info : nullptr;
}

// Returns nullptr when the caller has to load the image itself: an empty path, a file pngSize()
// can't read, or no texture to fill.
SDL_Texture* TextureCache::startLoad(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string full = resolve(path);
    const auto size = pngSize(full);
    if (!size) return nullptr;
    if (softwareTextures_) {
        // The software renderer's texture is plain memory: the worker decodes straight into it.
        SDL_Texture* t = SDL_CreateTexture(renderer_, imageFormat_, SDL_TEXTUREACCESS_STREAMING, size->w, size->h);
        void* pixels = nullptr;
        int pitch = 0;
        // From here the texture stays locked until finishLoads() unlocks it, and must not be drawn
        // meanwhile. If creating or locking fails, the load falls through to the banded path.
        if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            loader_->startInto(int(loading_.size()), full, imageFormat_, static_cast<unsigned char*>(pixels), pitch,
                               size->w, size->h);
            loading_.push_back({path, t, false, {}, pixels, pitch});
            return t;
        }
        if (t) SDL_DestroyTexture(t);
    }
    // Decoding starts first: making a large texture takes the renderer a while of its own. Its
    // rows are uploaded a band at a time as they come.
    loader_->startBands(int(loading_.size()), full, imageFormat_, size->w, size->h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, imageFormat_, SDL_TEXTUREACCESS_STATIC, size->w, size->h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Pushed even when t is null, because the loader already holds this id and later ids depend on
    // the position.
    loading_.push_back({path, t, false, {}, nullptr, 0});  // without a texture the decode goes unused, and the image loads at once
    return t;
}

// Delivers finished decodes to their textures and cache entries, then empties loading_ so that ids
// start again from 0.
void TextureCache::finishLoads() {
    sheetsAwaited_ = false;
    if (!loader_->busy()) return;
    auto band = [this](int id, int y, int rows, const unsigned char* pixels, int pitch) {
        const Loading& load = loading_[size_t(id)];
        if (!load.texture) return;
        int w = 0;
        SDL_QueryTexture(load.texture, nullptr, nullptr, &w, nullptr);
        // A band spans the full texture width; only its first row and height vary.
        const SDL_Rect r{0, y, w, rows};
        SDL_UpdateTexture(load.texture, &r, pixels, pitch);
    };
    loader_->finish([this](int id, const SDL_Surface* image, const SheetLayout* layout, const TextureInfo* ink,
                           const std::string& error) {
        const Loading& load = loading_[size_t(id)];
        if (load.sheet) {
            const auto it = sheets_.find(load.key);
            if (it == sheets_.end()) return;
            // Cleared before the failure check, so a broken sheet stops raising sheetsAwaited_ and
            // does not cause endless rebuilding.
            it->second.loading = false;
            if (!image || !layout) {
                reportUnloadable(load.path, error);
                return;
            }
            it->second.sheet = packedTexture(image, *layout);
            imageBytes_ += bytesOf(it->second.sheet.info);
            return;
        }
        const std::string& path = load.path;
        SDL_Texture* texture = load.texture;
        // image() has already loaded this one by itself, so the worker's result is dropped.
        if (!texture) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const auto it = images_.find(path);
        auto setInk = [&](const TextureInfo& found) {
            // Ink is written only if the entry still holds the very texture this load was started
            // for.
            if (it == images_.end() || it->second.info.texture != texture) return;
            TextureInfo& info = it->second.info;
            info.inkX = found.inkX, info.inkY = found.inkY, info.inkW = found.inkW, info.inkH = found.inkH;
            info.holeX = found.holeX, info.holeY = found.holeY, info.holeW = found.holeW, info.holeH = found.holeH;
        };
        if (load.pixels) {
            // Decoded in place (its ink found beside the decode) before the texture is handed back.
            if (image && ink) {
                setInk(*ink);
            } else {
                reportUnloadable(path, error);
                // The decode may have stopped halfway. Zero bytes are fully transparent, and the
                // memory is writable only until the unlock below.
                std::memset(load.pixels, 0, size_t(load.pitch) * size_t(h));
            }
            SDL_UnlockTexture(texture);
            return;
        }
        if (!image && ink && error.empty()) {  // uploaded band by band
            setInk(*ink);
            return;
        }
        // The sizes must match: SDL_UpdateTexture reads w × h pixels from the source, so a smaller
        // image would be read past its end.
        if (image && image->w == w && image->h == h) {
            SDL_UpdateTexture(texture, nullptr, image->pixels, image->pitch);
            TextureInfo found;
            findInk(image, found);
            setInk(found);
            return;
        }
        // The header promised an image the file does not hold: the texture stays see-through.
        reportUnloadable(path, image ? "its size differs from its header" : error);
        // Also wipes bands that were uploaded before the decode failed. A pitch of w * 4 fits
        // either image format.
        const std::vector<Uint32> clear(size_t(w) * size_t(h), 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), w * 4);
    }, band);
    loading_.clear();
}

// Frees nothing while the total is within budget, and may stay above it when the remaining entries
// were used too recently.
void TextureCache::trimImages() {
    if (imageBytes_ <= kImageBudgetBytes) return;
    // Images and plain sheets alike, least recently drawn first.
    struct Idle {
        // Exactly one of the two iterators is real; the other is its map's end(), which tells the
        // entries apart below.
        long lastUsed;
        std::map<std::string, Entry>::iterator image;
        std::map<SheetKey, SheetEntry>::iterator sheet;
    };
    std::vector<Idle> idle;
    for (auto it = images_.begin(); it != images_.end(); ++it)
        if (frame_ - it->second.lastUsed > kInUseFrames) idle.push_back({it->second.lastUsed, it, sheets_.end()});
    for (auto it = sheets_.begin(); it != sheets_.end(); ++it)
        if (std::get<3>(it->first) == 0 && !std::get<4>(it->first) && frame_ - it->second.lastUsed > kInUseFrames)
            idle.push_back({it->second.lastUsed, images_.end(), it});
    // Sorting comes after collecting, and erasing from a std::map leaves the other stored
    // iterators valid.
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUsed < b.lastUsed; });
    for (const Idle& i : idle) {
        if (imageBytes_ <= kImageBudgetBytes) break;
        const TextureInfo& info = i.image != images_.end() ? i.image->second.info : i.sheet->second.sheet.info;
        // Subtracted before the erase, since info refers into the entry being removed.
        imageBytes_ -= bytesOf(info);
        if (info.texture) SDL_DestroyTexture(info.texture);
        if (i.image != images_.end()) images_.erase(i.image);
        else sheets_.erase(i.sheet);
    }
}

// Rounds to whole degrees and wraps: -30 gives the 330 copy, while 0.4 and 359.7 both give the
// plain image.
const TextureInfo* TextureCache::hueShifted(const std::string& path, double hue) {
    int hueDeg = static_cast<int>(std::lround(std::fmod(hue, 360.0)));
    if (hueDeg < 0) hueDeg += 360;
    if (hueDeg % 360 == 0) return image(path);
    return variant(path, hueDeg % 360, false);
}

const TextureInfo* TextureCache::whiteMask(const std::string& path) { return variant(path, 0, true); }

// Asking for the plain image first rejects a path already known to fail and marks the original as
// used, so it stays cached along with its copy.
const TextureInfo* TextureCache::variant(const std::string& path, int hueDeg, bool mask) {
    if (!image(path)) return nullptr;
    const auto key = std::make_tuple(path, hueDeg, mask);
    auto it = processed_.find(key);
    if (it == processed_.end()) {
        // Decoded again and at once, as the plain image exists only as a texture and may still be
        // loading.
        const DecodedImage decoded = loadSurface(path, SDL_PIXELFORMAT_ARGB8888);  // processed as ARGB below
        SDL_Surface* s = decoded.get();
        if (s) processPixels(s, hueDeg, mask);
        it = processed_.emplace(key, Entry{upload(s), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.info.texture ? &it->second.info : nullptr;
}

// Lines are cached per pixel size, so a resized window adds new entries while the old ones age
// out. The cache may pass kMaxLines during a frame; endFrame() cuts it back.
const TextureInfo* TextureCache::textLine(const std::string& line, int pixelSize, bool bold) {
    if (line.empty()) return nullptr;
    const auto key = std::make_tuple(line, pixelSize, bold);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        SDL_Surface* s = FontLibrary::shared().renderLine(line, pixelSize, bold);
        // Pushed first so that the entry can store its own position in the order list.
        lineOrder_.push_front(key);
        it = lines_.emplace(key, Line{Entry{upload(s), frame_}, lineOrder_.begin()}).first;
        if (s) SDL_FreeSurface(s);
    } else {
        // Moves the key to the front without copying it, and the iterator stored in the entry
        // stays valid.
        lineOrder_.splice(lineOrder_.begin(), lineOrder_, it->second.order);
    }
    it->second.entry.lastUsed = frame_;
    return it->second.entry.info.texture ? &it->second.entry.info : nullptr;
}

// Removes the line from both containers, which must stay in step. The order node goes first,
// because its iterator is stored in the map entry.
void TextureCache::freeLine(std::map<LineKey, Line>::iterator it) {
    if (it->second.entry.info.texture) SDL_DestroyTexture(it->second.entry.info.texture);
    lineOrder_.erase(it->second.order);
    lines_.erase(it);
}

// Loads are finished before trimming, so no texture is freed while loading_ still points to it.
// Trimming uses the old frame number; the sweeps below use the new one.
void TextureCache::endFrame() {
    finishLoads();
    trimImages();
    ++frame_;
    auto sweep = [this](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Checked every 60 frames, so an unused copy goes when it is 301 to 360 frames old.
    if (frame_ % 60 == 0) {
        sweep(processed_);
        for (auto it = sheets_.begin(); it != sheets_.end();) {
            // Plain sheets are skipped whatever their age; trimImages() handles them.
            const bool processed = std::get<3>(it->first) != 0 || std::get<4>(it->first);
            if (processed && frame_ - it->second.lastUsed > kKeepFrames) {
                if (it->second.sheet.info.texture) SDL_DestroyTexture(it->second.sheet.info.texture);
                it = sheets_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The least recently used line is at the back; stop at the first one still in use.
    auto oldest = [this] { return lines_.find(lineOrder_.back()); };
    // The order is by last use, so once the back is recent the rest are too. The cap therefore
    // gives way when more than kMaxLines lines are really in use.
    while (lines_.size() > kMaxLines) {
        const auto it = oldest();
        if (frame_ - it->second.entry.lastUsed <= kInUseFrames) break;
        freeLine(it);
    }
    // Ten expired lines take three frames to go: 4, 4, then 2. The empty check protects back(),
    // which needs at least one element.
    for (int i = 0; i < kStaleLinesPerFrame && !lines_.empty(); ++i) {
        const auto it = oldest();
        if (frame_ - it->second.entry.lastUsed <= kKeepFrames) break;
        freeLine(it);
    }
}

}  // namespace eng
