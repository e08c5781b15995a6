#pragma once
// What the hand-written SDL2 peers share: a PNG loaded into a texture as such a program would.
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

}  // namespace plain
