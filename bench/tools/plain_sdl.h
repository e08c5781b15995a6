#pragma once
// What the hand-written SDL2 peers share: a window with a renderer of SDL's choosing (or
// SDL_RENDER_DRIVER's), and PNGs loaded into textures, as such a program would.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

namespace plain {

// nullptr (said on stderr, after the program's name) when the file cannot be loaded.
inline SDL_Texture* loadTexture(SDL_Renderer* r, const std::string& path, const char* program) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        std::fprintf(stderr, "%s: %s\n", program, IMG_GetError());
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

// SDL's video started, smooth scaling asked for, and a w × h window with a renderer that waits
// for the display's refresh; nullptr (said on stderr) when any of it fails.
inline SDL_Renderer* openWindow(const char* program, const char* title, int w, int h, SDL_Window*& window) {
    window = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return r;
}

}  // namespace plain
