// The peer of the game's turned camera in a window: what a hand-written SDL2 program does to show
// a rally's court with the camera turned. It composes the still layers (backdrop, the court's two
// rectangles and shading, the side walls and the stadium, at the play view's zoom of 0.65) once
// into a picture of the output's size, and every frame copies that picture turned by 2 to 3° and
// moved a little (as the camera after a hit), then four sprite frames (two players and their
// shadows) turned on their own, and presents. Once a second it prints the frames shown and the
// mean drawing time, as the game's SKELVANE_FRAME_STATS lines do.
//   plain_court ASSETS_DIR [WIDTH HEIGHT SECONDS]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "plain_sdl.h"

namespace {

SDL_Texture* load(SDL_Renderer* r, const std::string& path) { return plain::loadTexture(r, path, "plain_court"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: plain_court ASSETS_DIR [WIDTH HEIGHT SECONDS]\n");
        return 2;
    }
    const std::string assets = argv[1];
    const int w = argc == 5 ? std::atoi(argv[2]) : 480, h = argc == 5 ? std::atoi(argv[3]) : 720;
    const double seconds = argc == 5 ? std::atof(argv[4]) : 5;
    SDL_Window* window = nullptr;
    SDL_Renderer* r = plain::openWindow("plain_court", "plain court", w, h, window);
    if (!r) return 1;
    SDL_Texture* shading = load(r, assets + "/images/shadow.png");
    SDL_Texture* wall = load(r, assets + "/images/bar.png");
    SDL_Texture* stadium = load(r, assets + "/images/stadium.png");
    SDL_Texture* player = load(r, assets + "/images/player1.png");
    SDL_Texture* opponent = load(r, assets + "/images/player2.png");

    // Canvas points (320 × 480) to pixels, letterboxed, with the camera's zoom about the centre.
    const double s = std::min(w / 320.0, h / 480.0) * 0.65, x0 = w / 2.0 - 160 * s, y0 = h / 2.0 - 240 * s;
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
    const SDL_FRect shade = box(160, 240, 400, 500), left = box(-30, 240, 50, 400), right = box(350, 240, 50, 400);
    const SDL_FRect stand = box(160, 240, 1000, 1100);
    SDL_RenderCopyF(r, shading, nullptr, &shade);
    SDL_RenderCopyF(r, wall, nullptr, &left);
    SDL_RenderCopyF(r, wall, nullptr, &right);
    SDL_RenderCopyF(r, stadium, nullptr, &stand);
    SDL_SetRenderTarget(r, nullptr);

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
        const double k = (step % 30) / 30.0;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_FRect all{float(4 * k * s), 0, float(w), float(h)};
        SDL_RenderCopyExF(r, court, nullptr, &all, 2 + k, nullptr, SDL_FLIP_NONE);
        const SDL_Rect frame{800, 400, 400, 400};
        const SDL_FRect shadowBottom = box(164 + 20 * k, 404, 160, 160), bottom = box(160 + 20 * k, 400, 160, 160);
        const SDL_FRect shadowTop = box(164 - 20 * k, 84, 160, 160), top = box(160 - 20 * k, 80, 160, 160);
        SDL_SetTextureAlphaMod(player, 90);
        SDL_RenderCopyExF(r, player, &frame, &shadowBottom, -150 + 10 * k, nullptr, SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(player, 255);
        SDL_RenderCopyExF(r, player, &frame, &bottom, -150 + 10 * k, nullptr, SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(opponent, 90);
        SDL_RenderCopyExF(r, opponent, &frame, &shadowTop, 30 - 10 * k, nullptr, SDL_FLIP_NONE);
        SDL_SetTextureAlphaMod(opponent, 255);
        SDL_RenderCopyExF(r, opponent, &frame, &top, 30 - 10 * k, nullptr, SDL_FLIP_NONE);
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
    for (SDL_Texture* t : {court, shading, wall, stadium, player, opponent})
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
