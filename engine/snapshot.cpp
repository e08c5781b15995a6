#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render.h"

namespace eng {

namespace {

// The software renderer samples textures and edges nearest-neighbour. The snapshot is drawn at
// kSupersample times the canvas size and each block averaged back down, which gives it the smooth
// edges and scaling the window shows. The large picture is drawn as canvas-sized tiles: SDL's
// software triangles go wrong on large targets.
constexpr int kSupersample = 3;

SDL_Surface* newCanvasSurface() {
    return SDL_CreateRGBSurfaceWithFormat(0, int(Engine::kWidth), int(Engine::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
}

// Adds each channel of a tile (ARGB8888, at (ox, oy) in the large picture) to the sums of the
// canvas pixels it covers, four sums per pixel.
void accumulate(const SDL_Surface& tile, int ox, int oy, std::vector<unsigned>& sums) {
    const int w = int(Engine::kWidth);
    for (int y = 0; y < tile.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(tile.pixels) + y * tile.pitch);
        const int cy = (oy + y) / kSupersample;
        for (int x = 0; x < tile.w; ++x) {
            unsigned* sum = &sums[(std::size_t(cy) * w + (ox + x) / kSupersample) * 4];
            for (int c = 0; c < 4; ++c) sum[c] += (row[x] >> (8 * c)) & 0xFF;
        }
    }
}

// SDL's PNG writer does not look at what its writes return, so a full disk would pass for a
// written file: the writes go through a stream of our own, checked once they are out.
bool savePng(SDL_Surface* surface, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "skelvane: cannot write snapshot %s (%s)\n", path.c_str(), std::strerror(errno));
        return false;
    }
    SDL_RWops* out = SDL_RWFromFP(f, SDL_FALSE);
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const std::string why = encoded ? "" : IMG_GetError();
    if (out) SDL_RWclose(out);
    const bool flushed = std::fflush(f) == 0 && !std::ferror(f);
    const int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (encoded && flushed && closed) return true;
    std::fprintf(stderr, "skelvane: cannot write snapshot %s (%s)\n", path.c_str(),
                 !encoded ? why.c_str() : std::strerror(flushed ? errno : err));
    return false;
}

}  // namespace

bool renderSnapshotPng(Engine& engine, const std::string& pngPath) {
    SDL_Surface* surface = newCanvasSurface();
    if (!surface) {
        std::fprintf(stderr, "skelvane: cannot make a snapshot surface (%s)\n", SDL_GetError());
        return false;
    }
    SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
    if (!sw) {
        std::fprintf(stderr, "skelvane: no software renderer (%s)\n", SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    std::vector<unsigned> sums(std::size_t(surface->w) * surface->h * 4, 0);
    {
        Renderer renderer(sw, engine.options().assetsDir, &engine.reportedImages);
        for (int ty = 0; ty < kSupersample; ++ty)
            for (int tx = 0; tx < kSupersample; ++tx) {
                const int ox = tx * surface->w, oy = ty * surface->h;
                SDL_SetRenderDrawColor(sw, 0, 0, 0, 255);
                SDL_RenderClear(sw);
                const Affine tile{double(kSupersample), 0, 0, double(kSupersample), -double(ox), -double(oy)};
                if (engine.screen) renderer.draw(*engine.screen, tile);
                SDL_RenderFlush(sw);
                accumulate(*surface, ox, oy, sums);
            }
    }
    SDL_DestroyRenderer(sw);
    const unsigned n = kSupersample * kSupersample;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const unsigned* sum = &sums[(std::size_t(y) * surface->w + x) * 4];
            Uint32 p = 0;
            for (int c = 0; c < 4; ++c) p |= Uint32((sum[c] + n / 2) / n) << (8 * c);
            row[x] = p;
        }
    }
    const bool ok = savePng(surface, pngPath);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
