// The menu's peer: what a hand-written SDL2 program does to show the menu's home screen in a
// window. On a 60 Hz clock it redraws only when the dancing character's frame changes (9 frames
// in 450 ms, so 20 times a second), drawing what the menu shows: the backdrop and the top bar, the
// coin, the title, the dancer and its shadow, Play, the bottom bar and its three buttons (texts
// left out, so if anything it is too cheap); on the other ticks it sleeps to the next one.
//   plain_menu ASSETS_DIR [WIDTH HEIGHT SECONDS]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "plain_sdl.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: plain_menu ASSETS_DIR [WIDTH HEIGHT SECONDS]\n");
        return 2;
    }
    const std::string images = std::string(argv[1]) + "/images/";
    const int w = argc == 5 ? std::atoi(argv[2]) : 480, h = argc == 5 ? std::atoi(argv[3]) : 720;
    const double seconds = argc == 5 ? std::atof(argv[4]) : 5;
    SDL_Window* window = nullptr;
    SDL_Renderer* r = plain::openWindow("plain_menu", "plain menu", w, h, window);
    if (!r) return 1;
    auto load = [&](const char* name) { return plain::loadTexture(r, images + name, "plain_menu"); };
    struct Layer {
        SDL_Texture* texture;
        double cx, cy, bw, bh;
    };
    const std::vector<Layer> below{{load("menucoin.png"), 45, 65, 20, 20}, {load("title.png"), 160, 155, 400, 150}};
    const std::vector<Layer> above{{load("butplay.png"), 160, 290, 120, 120},
                                   {load("bot.png"), 160, 480, 400, 250},
                                   {load("butsettings.png"), 60, 430, 70, 70},
                                   {load("butcharacter.png"), 160, 430, 70, 70},
                                   {load("butleader.png"), 260, 430, 70, 70}};
    SDL_Texture* dancer = load("dance1.png");
    int sheetW = 400;
    if (dancer) SDL_QueryTexture(dancer, nullptr, nullptr, &sheetW, nullptr);
    const int columns = std::max(1, sheetW / 400);

    const double s = std::min(w / 320.0, h / 480.0), x0 = (w - 320 * s) / 2, y0 = (h - 480 * s) / 2;
    auto box = [&](double cx, double cy, double bw, double bh) {
        return SDL_FRect{float(x0 + (cx - bw / 2) * s), float(y0 + (cy - bh / 2) * s), float(bw * s), float(bh * s)};
    };
    auto copy = [&](const Layer& l) {
        const SDL_FRect b = box(l.cx, l.cy, l.bw, l.bh);
        if (l.texture) SDL_RenderCopyF(r, l.texture, nullptr, &b);
    };

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto tick = std::chrono::microseconds(16667);
    auto next = start;
    int shown = -1, frames = 0, redrawn = 0;
    auto lastLine = start;
    for (bool open = true; open;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        const int frame = int(ms / 50) % 9;
        ++frames;
        if (frame != shown) {
            shown = frame;
            ++redrawn;
            SDL_SetRenderDrawColor(r, 150, 230, 5, 255);
            SDL_RenderClear(r);
            const SDL_FRect bar = box(160, 17, 320, 34);
            SDL_SetRenderDrawColor(r, 40, 40, 40, 255);
            SDL_RenderFillRectF(r, &bar);
            for (const Layer& l : below) copy(l);
            const SDL_Rect cell{(frame % columns) * 400, (frame / columns) * 260, 400, 260};
            const SDL_FRect shadow = box(246, 95, 200, 130), figure = box(241, 90, 200, 130);
            if (dancer) {
                SDL_SetTextureColorMod(dancer, 0, 0, 0);
                SDL_SetTextureAlphaMod(dancer, 51);
                SDL_RenderCopyF(r, dancer, &cell, &shadow);
                SDL_SetTextureColorMod(dancer, 255, 255, 255);
                SDL_SetTextureAlphaMod(dancer, 255);
                SDL_RenderCopyF(r, dancer, &cell, &figure);
            }
            for (const Layer& l : above) copy(l);
            SDL_RenderPresent(r);
        }
        const auto now = clock::now();
        if (now - lastLine >= std::chrono::seconds(1)) {
            std::fprintf(stderr, "plain_menu: frame stats: %d frames, %d redrawn\n", frames, redrawn);
            lastLine = now;
            frames = redrawn = 0;
        }
        if (std::chrono::duration<double>(now - start).count() >= seconds) break;
        next += tick;
        if (next > clock::now()) std::this_thread::sleep_until(next);
    }
    for (const auto* list : {&below, &above})
        for (const Layer& l : *list)
            if (l.texture) SDL_DestroyTexture(l.texture);
    if (dancer) SDL_DestroyTexture(dancer);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
