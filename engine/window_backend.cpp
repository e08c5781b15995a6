// The desktop window: a resizable SDL window showing the 320 × 480 canvas letterboxed, with the
// mouse and touch fingers turned into canvas-point touches and a few keys into the game's keys.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/backend.h"
#include "engine/desktop_window.h"
#include "engine/engine.h"
#include "engine/frame_stats.h"
#include "engine/render.h"

namespace eng {

namespace {

constexpr const char* kIconFile = "icon/skelvane.png";

const char* keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_MENU:
        case SDLK_APPLICATION:
        case SDLK_F1: return "menu";
        case SDLK_VOLUMEUP: return "volumeUp";
        case SDLK_VOLUMEDOWN: return "volumeDown";
        default: return nullptr;
    }
}

class WindowBackend : public Backend {
public:
    WindowBackend(Engine& engine, const std::string& title) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // A touch must not also arrive as a mouse press, nor the mouse as a touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        window_ = std::make_unique<DesktopWindow>(title, engine.store->dataDir(), engine.assetPath(kIconFile));
        sdl_ = window_->makeRenderer();
        if (!sdl_) {
            window_.reset();
            throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
        }
        renderer_ = std::make_unique<Renderer>(sdl_, engine.options().assetsDir, &engine.reportedImages);
        const char* stats = std::getenv("SKELVANE_FRAME_STATS");
        if (stats && *stats && std::string(stats) != "0") stats_ = std::make_unique<FrameStats>();
    }

    ~WindowBackend() override {
        renderer_.reset();  // its textures belong to sdl_
        SDL_DestroyRenderer(sdl_);
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool pump(Engine& engine) override {
        bool open = true;
        SDL_Event e;
        // While minimised or hidden nothing is drawn and no frame runs: sleep until the window's
        // next event (it coming back, or closing).
        while (SDL_PollEvent(&e) || (open && window_->hidden() && SDL_WaitEvent(&e))) {
            // Exposed, resized, shown again: what the window showed may be gone, so draw afresh.
            if (e.type == SDL_WINDOWEVENT) renderer_->forget();
            // Some drivers lose what render-target textures held (composed layers' pictures).
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) renderer_->targetsLost();
            if (window_->handle(e)) continue;
            switch (e.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING: open = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown_ = true;
                    queueWindowTouch(engine, 1, TouchPhase::Began, e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                    queueWindowTouch(engine, 1, TouchPhase::Moved, e.motion.x, e.motion.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                        break;
                    mouseDown_ = false;
                    queueWindowTouch(engine, 1, TouchPhase::Ended, e.button.x, e.button.y);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: finger(engine, e.tfinger, e.type); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: key(engine, e.key); break;
                case SDL_WINDOWEVENT:
                    // Losing the window mid-press would leave a touch hanging forever.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelTouches(engine);
                    break;
                default: break;
            }
        }
        return open;
    }

    void present(Engine& engine) override {
        if (window_->hidden()) return;
        const auto start = std::chrono::steady_clock::now();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        const Affine m = letterbox(w, h);
        // Anything drawn off the canvas stays in the bars' black.
        const SDL_Rect canvas{int(std::lround(m.tx)), int(std::lround(m.ty)), int(std::lround(Engine::kWidth * m.a)),
                              int(std::lround(Engine::kHeight * m.d))};
        SDL_RenderSetClipRect(sdl_, &canvas);
        bool redraw = true;
        if (engine.screen)
            redraw = renderer_->build(*engine.screen, m);
        else
            renderer_->forget();
        // A frame like the last one leaves the window showing what it shows.
        if (redraw) {
            // Composed pictures are painted before the window is touched: a software GL driver then
            // paints them on their own and keeps no hold on them once the frame is drawn.
            if (engine.screen) renderer_->submitLayers();
            SDL_RenderSetClipRect(sdl_, nullptr);
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
            SDL_RenderSetClipRect(sdl_, &canvas);
            if (engine.screen) renderer_->submit();
            SDL_RenderFlush(sdl_);
        }
        if (stats_) countFrame(start, redraw);
        if (redraw) SDL_RenderPresent(sdl_);
    }

    bool snapshot(Engine& engine, const std::string& pngPath) override { return renderSnapshotPng(engine, pngPath); }

private:
    void countFrame(std::chrono::steady_clock::time_point start, bool redrawn) {
        using ms = std::chrono::duration<double, std::milli>;
        const auto now = std::chrono::steady_clock::now();
        const double at = ms(now.time_since_epoch()).count();
        stats_->frame(at, ms(now - start).count(), redrawn);
        const std::string line = stats_->take(at);
        if (!line.empty()) std::fprintf(stderr, "skelvane: %s\n", line.c_str());
    }

    // Window coordinates (not pixels: they differ on high-DPI screens) back to canvas points.
    Point toCanvas(double wx, double wy) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->get(), &w, &h);
        return letterbox(w, h).inverse().apply({wx, wy});
    }

    void queueWindowTouch(Engine& engine, int id, TouchPhase phase, double wx, double wy) {
        const Point p = toCanvas(wx, wy);
        engine.input.queueTouch(id, phase, p.x, p.y);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            last_.erase(id);
        else
            last_[id] = p;
    }

    void finger(Engine& engine, const SDL_TouchFingerEvent& f, Uint32 type) {
        if (f.touchId == SDL_MOUSE_TOUCHID) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->get(), &w, &h);
        const double wx = f.x * w, wy = f.y * h;
        const auto key = std::make_pair(f.touchId, f.fingerId);
        auto it = fingers_.find(key);
        if (type == SDL_FINGERDOWN) {
            if (it != fingers_.end()) return;
            int id = 2;  // the smallest id not in use; 1 is the mouse
            while (usedIds_.count(id)) ++id;
            usedIds_.insert(id);
            fingers_[key] = id;
            queueWindowTouch(engine, id, TouchPhase::Began, wx, wy);
            return;
        }
        if (it == fingers_.end()) return;  // a finger that went down before we were looking
        const int id = it->second;
        if (type == SDL_FINGERMOTION) {
            queueWindowTouch(engine, id, TouchPhase::Moved, wx, wy);
        } else {
            queueWindowTouch(engine, id, TouchPhase::Ended, wx, wy);
            usedIds_.erase(id);
            fingers_.erase(it);
        }
    }

    void cancelTouches(Engine& engine) {
        for (const auto& [id, p] : last_) engine.input.queueTouch(id, TouchPhase::Cancelled, p.x, p.y);
        last_.clear();
        fingers_.clear();
        usedIds_.clear();
        mouseDown_ = false;
    }

    void key(Engine& engine, const SDL_KeyboardEvent& k) {
        const char* name = keyName(k.keysym.sym);
        if (!name && k.keysym.scancode == SDL_SCANCODE_AC_BACK) name = "back";
        if (!name) return;
        if (k.type == SDL_KEYDOWN) {
            // Held keys repeat; the game sees one down per press.
            if (k.repeat || !keysDown_.insert(name).second) return;
            engine.input.queueKey(name, "down");
        } else {
            if (!keysDown_.erase(name)) return;
            engine.input.queueKey(name, "up");
        }
    }

    std::unique_ptr<DesktopWindow> window_;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FrameStats> stats_;  // set by SKELVANE_FRAME_STATS
    bool mouseDown_ = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::set<int> usedIds_;
    std::map<int, Point> last_;
    std::set<std::string> keysDown_;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(Engine& engine, const std::string& title) {
    try {
        return std::make_unique<WindowBackend>(engine, title);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skelvane: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace eng
