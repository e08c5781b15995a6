// The baseline for the game's start-up: what a hand-written SDL2 program does to show the splash.
// It opens a window the size the game picks on a fresh launch (a 2:3 portrait window, 85 % of the
// usable height), draws the splash's blue backdrop, logo and ball letterboxed, presents it once
// and exits. Timed whole-process against `SKELVANE_FIRST_FRAME=quit skelvane`; like the game's
// report, it says on stderr how long after the start of main the first frame was presented. It
// opens no sound device (the game opens its own on a thread beside the window).
//   plain_splash ASSETS_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "plain_sdl.h"

namespace {

SDL_Texture* load(SDL_Renderer* r, const std::string& path) { return plain::loadTexture(r, path, "plain_splash"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain_splash ASSETS_DIR\n");
        return 2;
    }
    const auto launched = std::chrono::steady_clock::now();
    const std::string assets = argv[1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "plain_splash: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Rect area{0, 0, 480, 720};
    SDL_GetDisplayUsableBounds(0, &area);
    const int h = int(std::lround(area.h * 0.85)), w = int(std::lround(h * 2.0 / 3.0));
    SDL_Window* window = SDL_CreateWindow("splash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (!r) {
        std::fprintf(stderr, "plain_splash: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* logo = load(r, assets + "/images/vortelk.png");
    SDL_Texture* ball = load(r, assets + "/images/ball2.png");

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    const double s = std::min(ow / 320.0, oh / 480.0), x0 = (ow - 320 * s) / 2, y0 = (oh - 480 * s) / 2;
    auto box = [&](double cx, double cy, double bw, double bh) {
        return SDL_Rect{int(std::lround(x0 + (cx - bw / 2) * s)), int(std::lround(y0 + (cy - bh / 2) * s)),
                        int(std::lround(bw * s)), int(std::lround(bh * s))};
    };
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect canvas = box(160, 240, 320, 480), logoBox = box(160, 240, 320, 100), ballBox = box(265, 193, 60, 60);
    SDL_SetRenderDrawColor(r, 0, 138, 234, 255);
    SDL_RenderFillRect(r, &canvas);
    if (logo) SDL_RenderCopy(r, logo, nullptr, &logoBox);
    if (ball) SDL_RenderCopy(r, ball, nullptr, &ballBox);
    SDL_RenderPresent(r);
    std::fprintf(stderr, "plain_splash: first present %.1f ms after launch\n",
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count());

    if (logo) SDL_DestroyTexture(logo);
    if (ball) SDL_DestroyTexture(ball);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
