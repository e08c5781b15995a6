#pragma once
// A software-rendered canvas for pixel checks, and a few PNGs made on the spot to draw.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render.h"
#include "tests/temp_dir.h"

namespace rendertest {

struct Rgba {
    int r, g, b, a;
};

class Canvas {
public:
    explicit Canvas(int w = 320, int h = 480, std::string assets = "") {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<eng::Renderer>(sdl_, std::move(assets));
    }
    // Teardown runs from user to used: the engine renderer works on sdl_, and sdl_ draws into
    // surface_. Left to the member destructors, renderer_ would go only after this body had
    // destroyed sdl_.
    ~Canvas() {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    eng::Renderer& renderer() { return *renderer_; }

    // Clears to the given grey and draws root.
    void draw(const eng::DisplayObject& root, const eng::Affine& m = {}, int background = 0) {
        SDL_SetRenderDrawColor(sdl_, background, background, background, 255);
        SDL_RenderClear(sdl_);
        renderer_->draw(root, m);
        SDL_RenderFlush(sdl_);
    }
    // As a window draws: the frame built, its new composed pictures painted, then the output
    // cleared to the given grey and the rest drawn. Returns whether painting the pictures left the
    // output as it was (filled with another grey before).
    bool drawPicturesFirst(const eng::DisplayObject& root, int background = 0) {
        renderer_->build(root, {});
        const int before = (background + 7) % 256;
        SDL_SetRenderDrawColor(sdl_, before, before, before, 255);
        SDL_RenderClear(sdl_);
        renderer_->submitLayers();
        SDL_RenderFlush(sdl_);
        const SDL_Rect untouched = ink(before);
        SDL_SetRenderDrawColor(sdl_, background, background, background, 255);
        SDL_RenderClear(sdl_);
        renderer_->submit();
        SDL_RenderFlush(sdl_);
        return untouched.x == -1;
    }
    Rgba at(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        const Uint32 p = row[x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
    }
    // Pixels in [x0, x1) × [y0, y1) for which pred holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(Rgba)>& pred) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(y1, surface_->h); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, surface_->w); ++x)
                if (pred(at(x, y))) ++n;
        return n;
    }
    // The bounding box of pixels different from the background grey: {x0, y0, x1, y1}, or all -1.
    SDL_Rect ink(int background = 0) const {
        int x0 = surface_->w, y0 = surface_->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const Rgba c = at(x, y);
                if (c.r != background || c.g != background || c.b != background) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        if (x1 < 0) return {-1, -1, -1, -1};
        return {x0, y0, x1 + 1, y1 + 1};
    }
    void save(const std::string& path) const { IMG_SavePNG(surface_, path.c_str()); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::Renderer> renderer_;
};

// Textures made while it lives scale as SDL's default does (nearest), whatever a window test run
// before in the same process set: a part of a picture and the whole are then sampled alike.
class DefaultScaling {
public:
    DefaultScaling() {
        if (const char* v = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)) saved_ = v, had_ = true;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    }
    ~DefaultScaling() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, had_ ? saved_.c_str() : nullptr); }
    DefaultScaling(const DefaultScaling&) = delete;
    DefaultScaling& operator=(const DefaultScaling&) = delete;

private:
    std::string saved_;
    bool had_ = false;
};

inline std::filesystem::path tempDir(const std::string& name) { return testdir::make("render-" + name); }

// Writes a w × h PNG whose pixel (x, y) is colour(x, y) packed as 0xAARRGGBB.
inline std::string writePng(const std::filesystem::path& path, int w, int h, const std::function<Uint32(int, int)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = colour(x, y);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path.string();
}

// Alpha is not compared. The tolerance is inclusive and per channel: with 8, a wanted 255 accepts
// 247 but not 246.
inline bool near(Rgba c, int r, int g, int b, int tol = 8) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}

}  // namespace rendertest
