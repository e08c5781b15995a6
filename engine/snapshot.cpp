#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/engine.h"
#include "engine/render.h"

namespace eng {

bool renderSnapshotPng(Engine& engine, const std::string& pngPath) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(Engine::kWidth), int(Engine::kHeight), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::fprintf(stderr, "skelvane: cannot make a snapshot surface (%s)\n", SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface)) {
        {
            Renderer renderer(sw, engine.options().assetsDir);
            SDL_SetRenderDrawColor(sw, 0, 0, 0, 255);
            SDL_RenderClear(sw);
            if (engine.screen) renderer.draw(*engine.screen, Affine{});
            SDL_RenderFlush(sw);
        }
        ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
        if (!ok) std::fprintf(stderr, "skelvane: cannot write snapshot %s (%s)\n", pngPath.c_str(), IMG_GetError());
        SDL_DestroyRenderer(sw);
    } else {
        std::fprintf(stderr, "skelvane: no software renderer (%s)\n", SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
