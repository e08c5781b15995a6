#include "engine/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/asset_folders.h"
#include "engine/display.h"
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

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
size_t bytesOf(const TextureInfo& t) { return size_t(t.w) * size_t(t.h) * 4; }

// Sets info's ink from the pixels of s (32 bits, alpha in the top byte, as images decode).
void findInk(const SDL_Surface* s, TextureInfo& info) {
    if (!s || s->format->BytesPerPixel != 4 || s->format->Amask != 0xFF000000u || s->w <= 0 || s->h <= 0) return;
    auto row = [s](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
    auto inked = [](Uint32 p) { return (p >> 24) != 0; };
    int top = 0, bottom = s->h - 1;
    while (top < s->h && std::none_of(row(top), row(top) + s->w, inked)) ++top;
    if (top == s->h) return;  // wholly transparent: left as it is
    while (std::none_of(row(bottom), row(bottom) + s->w, inked)) --bottom;
    int left = s->w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const Uint32* r = row(y);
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
        const Uint32* p = row(y);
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

void hueMatrix(double degrees, double m[9]) {
    const double r = degrees * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    const double v[9] = {0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928,
                         0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283,
                         0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072};
    std::copy(v, v + 9, m);
}

Color applyEffect(Color c, const FillEffect& e) {
    if (e.hue != 0) {
        double m[9];
        hueMatrix(e.hue, m);
        const Color in = c;
        c.r = clamp01(m[0] * in.r + m[1] * in.g + m[2] * in.b);
        c.g = clamp01(m[3] * in.r + m[4] * in.g + m[5] * in.b);
        c.b = clamp01(m[6] * in.r + m[7] * in.g + m[8] * in.b);
    }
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
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        std::fprintf(stderr, "skelvane: PNG support is unavailable (%s)\n", IMG_GetError());
    // A GPU renderer takes a PNG's byte order as it is. The software one blits it to the screen's
    // order on every copy, so images are turned into that order once, when they load.
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) imageFormat_ = SDL_PIXELFORMAT_ABGR8888;
}

TextureCache::~TextureCache() {
    finishLoads();
    for (auto& [k, t] : images_)
        if (t.info.texture) SDL_DestroyTexture(t.info.texture);
    for (auto& [k, e] : processed_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, l] : lines_)
        if (l.entry.info.texture) SDL_DestroyTexture(l.entry.info.texture);
}

std::string TextureCache::resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    if (assetsDir_.empty()) return path;
    return assetsDir_ + "/" + path;
}

void TextureCache::reportUnloadable(const std::string& path, const std::string& why) {
    const std::string full = resolve(path);
    if (!inMissingAssetFolder(assetsDir_, path) && reported_->insert(full).second)
        std::fprintf(stderr, "skelvane: cannot load image %s (%s); drawing nothing in its place\n", full.c_str(),
                     why.c_str());
}

DecodedImage TextureCache::loadSurface(const std::string& path, uint32_t format) {
    std::string error;
    DecodedImage d = DecodedImage::load(path.empty() ? std::string() : resolve(path), format, error);
    if (!d.get()) reportUnloadable(path, error);
    return d;
}

TextureInfo TextureCache::upload(SDL_Surface* s) {
    TextureInfo info;
    if (!s) return info;
    info.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (info.texture) {
        SDL_SetTextureBlendMode(info.texture, SDL_BLENDMODE_BLEND);
        info.w = s->w;
        info.h = s->h;
        findInk(s, info);
    } else {
        std::fprintf(stderr, "skelvane: cannot make a texture (%s)\n", SDL_GetError());
    }
    return info;
}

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
            entry.info = upload(loadSurface(path, imageFormat_).get());
        }
        it = images_.emplace(path, entry).first;
        imageBytes_ += bytesOf(it->second.info);
    }
    it->second.lastUsed = frame_;
    return it->second.info.texture ? &it->second.info : nullptr;
}

SDL_Texture* TextureCache::startLoad(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string full = resolve(path);
    const auto size = pngSize(full);
    if (!size) return nullptr;
    // Decoding starts first: making a large texture takes the renderer a while of its own.
    loader_->start(int(loading_.size()), full, imageFormat_);
    SDL_Texture* t = SDL_CreateTexture(renderer_, imageFormat_, SDL_TEXTUREACCESS_STATIC, size->w, size->h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    loading_.emplace_back(path, t);  // without a texture the decode goes unused, and the image loads at once
    return t;
}

void TextureCache::finishLoads() {
    if (!loader_->busy()) return;
    loader_->finish([this](int id, const SDL_Surface* image, const std::string& error) {
        const auto& [path, texture] = loading_[size_t(id)];
        if (!texture) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (image && image->w == w && image->h == h) {
            SDL_UpdateTexture(texture, nullptr, image->pixels, image->pitch);
            const auto it = images_.find(path);
            if (it != images_.end() && it->second.info.texture == texture) findInk(image, it->second.info);
            return;
        }
        // The header promised an image the file does not hold: the texture stays see-through.
        reportUnloadable(path, image ? "its size differs from its header" : error);
        const std::vector<Uint32> clear(size_t(w) * size_t(h), 0);
        SDL_UpdateTexture(texture, nullptr, clear.data(), w * 4);
    });
    loading_.clear();
}

void TextureCache::trimImages() {
    if (imageBytes_ <= kImageBudgetBytes) return;
    std::vector<std::map<std::string, Entry>::iterator> idle;
    for (auto it = images_.begin(); it != images_.end(); ++it)
        if (frame_ - it->second.lastUsed > kInUseFrames) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : idle) {
        if (imageBytes_ <= kImageBudgetBytes) break;
        imageBytes_ -= bytesOf(it->second.info);
        if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
        images_.erase(it);
    }
}

const TextureInfo* TextureCache::hueShifted(const std::string& path, double hue) {
    int hueDeg = static_cast<int>(std::lround(std::fmod(hue, 360.0)));
    if (hueDeg < 0) hueDeg += 360;
    if (hueDeg % 360 == 0) return image(path);
    return variant(path, hueDeg % 360, false);
}

const TextureInfo* TextureCache::whiteMask(const std::string& path) { return variant(path, 0, true); }

const TextureInfo* TextureCache::variant(const std::string& path, int hueDeg, bool mask) {
    if (!image(path)) return nullptr;
    const auto key = std::make_tuple(path, hueDeg, mask);
    auto it = processed_.find(key);
    if (it == processed_.end()) {
        const DecodedImage decoded = loadSurface(path, SDL_PIXELFORMAT_ARGB8888);  // processed as ARGB below
        SDL_Surface* s = decoded.get();
        if (s) {
            double m[9];
            hueMatrix(hueDeg, m);
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    const Uint32 p = row[x];
                    if (mask) {
                        row[x] = (p & 0xFF000000u) | 0x00FFFFFFu;
                        continue;
                    }
                    const double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
                    const double nr = clamp01(m[0] * r + m[1] * g + m[2] * b);
                    const double ng = clamp01(m[3] * r + m[4] * g + m[5] * b);
                    const double nb = clamp01(m[6] * r + m[7] * g + m[8] * b);
                    row[x] = (p & 0xFF000000u) | (Uint32(std::lround(nr * 255)) << 16) |
                             (Uint32(std::lround(ng * 255)) << 8) | Uint32(std::lround(nb * 255));
                }
            }
            SDL_UnlockSurface(s);
        }
        it = processed_.emplace(key, Entry{upload(s), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.info.texture ? &it->second.info : nullptr;
}

const TextureInfo* TextureCache::textLine(const std::string& line, int pixelSize, bool bold) {
    if (line.empty()) return nullptr;
    const auto key = std::make_tuple(line, pixelSize, bold);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        SDL_Surface* s = FontLibrary::shared().renderLine(line, pixelSize, bold);
        lineOrder_.push_front(key);
        it = lines_.emplace(key, Line{Entry{upload(s), frame_}, lineOrder_.begin()}).first;
        if (s) SDL_FreeSurface(s);
    } else {
        lineOrder_.splice(lineOrder_.begin(), lineOrder_, it->second.order);
    }
    it->second.entry.lastUsed = frame_;
    return it->second.entry.info.texture ? &it->second.entry.info : nullptr;
}

void TextureCache::freeLine(std::map<LineKey, Line>::iterator it) {
    if (it->second.entry.info.texture) SDL_DestroyTexture(it->second.entry.info.texture);
    lineOrder_.erase(it->second.order);
    lines_.erase(it);
}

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
    if (frame_ % 60 == 0) sweep(processed_);
    // The least recently used line is at the back; stop at the first one still in use.
    auto oldest = [this] { return lines_.find(lineOrder_.back()); };
    while (lines_.size() > kMaxLines) {
        const auto it = oldest();
        if (frame_ - it->second.entry.lastUsed <= kInUseFrames) break;
        freeLine(it);
    }
    for (int i = 0; i < kStaleLinesPerFrame && !lines_.empty(); ++i) {
        const auto it = oldest();
        if (frame_ - it->second.entry.lastUsed <= kKeepFrames) break;
        freeLine(it);
    }
}

}  // namespace eng
