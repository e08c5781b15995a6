// The peer of the game's rally frame in a window: what a hand-written SDL2 program does to show a
// rally. It composes the still layers once into a picture of the output's size (the backdrop, the
// court's two rectangles and shading, the side walls and their caps, the stadium and the side
// scoreboard's frame, at the camera's zoom), and every frame copies that picture, then draws what
// moves as the game's frame does: the scoreboard's eight digits, the ball's shadow and the ball,
// both rackets, both swing slashes (half transparent), both players and their shadows. "turned"
// (the default) copies everything turned by 2 to 3° and moved a little, as the camera after a
// hit; "still" keeps the camera upright and at rest, only the players, rackets and ball moving.
// Once a second it prints the frames shown and the mean drawing time, as the game's
// SKELVANE_FRAME_STATS lines do.
//   plain_court ASSETS_DIR [WIDTH HEIGHT SECONDS [turned|still]]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plain_sdl.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: plain_court ASSETS_DIR [WIDTH HEIGHT SECONDS [turned|still]]\n");
        return 2;
    }
    const std::string images = std::string(argv[1]) + "/images/";
    const int w = argc >= 5 ? std::atoi(argv[2]) : 480, h = argc >= 5 ? std::atoi(argv[3]) : 720;
    const double seconds = argc >= 5 ? std::atof(argv[4]) : 5;
    const bool turned = argc < 6 || std::strcmp(argv[5], "still") != 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* r = plain::openWindow("plain_court", "plain court", w, h, window);
    if (!r) return 1;
    std::vector<SDL_Texture*> textures;
    auto load = [&](const char* name) {
        textures.push_back(plain::loadTexture(r, images + name, "plain_court"));
        return textures.back();
    };
    SDL_Texture* shading = load("shadow.png");
    SDL_Texture* wall = load("bar.png");
    SDL_Texture* cap = load("barbg.png");
    SDL_Texture* stadium = load("stadium.png");
    SDL_Texture* scoreboard = load("scoreboard.png");
    SDL_Texture* digits = load("numbersscore.png");
    SDL_Texture* ballShadow = load("tennis.png");
    SDL_Texture* ball = load("ball1.png");
    SDL_Texture* racket = load("hit.png");
    SDL_Texture* slash = load("slash.png");
    SDL_Texture* player = load("player1.png");
    SDL_Texture* opponent = load("player2.png");

    // Canvas points (320 × 480) to pixels, letterboxed, with the camera's zoom about the centre:
    // zoomed out a little while turned, as after a hit.
    const double s = std::min(w / 320.0, h / 480.0) * (turned ? 0.9 : 1.0), x0 = w / 2.0 - 160 * s,
                 y0 = h / 2.0 - 240 * s;
    auto box = [&](double cx, double cy, double bw, double bh) {
        return SDL_FRect{float(x0 + (cx - bw / 2) * s), float(y0 + (cy - bh / 2) * s), float(bw * s), float(bh * s)};
    };
    SDL_Texture* court = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, court);
    SDL_SetRenderDrawColor(r, 100, 225, 0, 255);
    SDL_RenderClear(r);
    const SDL_FRect outer = box(160, 240, 326, 426), inner = box(160, 240, 296, 396);
    SDL_SetRenderDrawColor(r, 0, 190, 255, 255);
    SDL_RenderFillRectF(r, &outer);
    SDL_SetRenderDrawColor(r, 0, 150, 255, 255);
    SDL_RenderFillRectF(r, &inner);
    const SDL_FRect shade = box(160, 240, 400, 500);
    SDL_RenderCopyF(r, shading, nullptr, &shade);
    for (double x : {8.0, 312.0}) {
        const SDL_Rect inked{9, 1, 82, 798};
        const SDL_FRect side = box(x, 240, 33, 320);
        SDL_RenderCopyF(r, wall, &inked, &side);
        for (double y : {100.0, 380.0}) {
            const SDL_FRect top = box(x, y, 31, 31);
            SDL_RenderCopyF(r, cap, nullptr, &top);
        }
    }
    const SDL_FRect board = box(160, 240, 520, 200), stand = box(160, 240, 800, 880);
    SDL_RenderCopyF(r, scoreboard, nullptr, &board);
    SDL_RenderCopyF(r, stadium, nullptr, &stand);
    SDL_SetRenderTarget(r, nullptr);

    // One sprite frame: the texture's cell (column, row) of size cw × ch, centred at (cx, cy).
    auto sprite = [&](SDL_Texture* t, int col, int row, int cw, int ch, double cx, double cy, double bw, double bh,
                      double angle, Uint8 alpha, Uint8 shade = 255) {
        const SDL_Rect cell{col * cw, row * ch, cw, ch};
        const SDL_FRect where = box(cx, cy, bw, bh);
        SDL_SetTextureColorMod(t, shade, shade, shade);
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_RenderCopyExF(r, t, &cell, &where, angle, nullptr, SDL_FLIP_NONE);
    };

    const Uint64 start = SDL_GetPerformanceCounter(), perSecond = SDL_GetPerformanceFrequency();
    Uint64 lastLine = start;
    double drawSeconds = 0;
    int frames = 0;
    for (int step = 0;; ++step) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) step = -1;
        if (step < 0) break;
        const Uint64 t0 = SDL_GetPerformanceCounter();
        const double k = (step % 30) / 30.0, turn = turned ? 2 + k : 0;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_FRect all{float(turned ? 4 * k * s : 0), 0, float(w), float(h)};
        SDL_RenderCopyExF(r, court, nullptr, &all, turn, nullptr, SDL_FLIP_NONE);
        for (int i = 0; i < 8; ++i)
            sprite(digits, i % 4, (i / 4 + step / 60) % 4, 50, 50, 22, 205 + 10 * i, 12, 12, turn - 90, 255);
        const double bx = 150 + 40 * k, by = 330 - 120 * k;
        sprite(ballShadow, 0, 0, 80, 80, bx + 4, by + 8, 23, 23, turn, 255);
        sprite(ball, 0, 0, 120, 120, bx, by, 23, 23, turn, 255);
        sprite(racket, 3, 0, 72, 60, 150 + 20 * k, 385, 57, 48, turn - 8, 255);
        sprite(racket, 3, 1, 72, 60, 100 - 20 * k, 150, 57, 48, turn + 164, 255);
        sprite(slash, 1, 1, 100, 100, 155 + 20 * k, 345, 190, 238, turn + 180, 128);
        sprite(slash, 2, 3, 100, 100, 105 - 20 * k, 115, 190, 238, turn, 128);
        sprite(player, 6, 3, 400, 400, 164 + 20 * k, 404, 160, 160, turn + 160, 64, 0);
        sprite(player, 6, 3, 400, 400, 160 + 20 * k, 400, 214, 214, turn + 160, 255);
        sprite(opponent, 1, 2, 400, 400, 114 - 20 * k, 104, 160, 160, turn + 6, 64, 0);
        sprite(opponent, 1, 2, 400, 400, 110 - 20 * k, 100, 160, 160, turn + 6, 255);
        SDL_RenderFlush(r);
        drawSeconds += double(SDL_GetPerformanceCounter() - t0) / perSecond;
        SDL_RenderPresent(r);
        ++frames;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now - lastLine >= perSecond) {
            std::fprintf(stderr, "plain_court: frame stats: %.1f fps, draw %.2f ms\n",
                         frames * double(perSecond) / double(now - lastLine), 1000 * drawSeconds / frames);
            lastLine = now;
            frames = 0;
            drawSeconds = 0;
        }
        if (double(now - start) / perSecond >= seconds) break;
    }
    textures.push_back(court);
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
