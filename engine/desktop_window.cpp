#include "engine/desktop_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace eng {

namespace {

SDL_Rect usableArea() {
    SDL_Rect r{0, 0, 0, 0};
    // Falls back from the area free of task bars to the whole display, and then to 480 × 720, so
    // the sizing code gets a positive width and height.
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
        if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) r = {0, 0, 480, 720};
    }
    return r;
}

bool isFullscreenKey(const SDL_KeyboardEvent& k) {
    const SDL_Keycode sym = k.keysym.sym;
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT));
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, std::string dataDir, const std::string& iconPath)
    : dataDir_(std::move(dataDir)) {
    const WindowSettings saved = loadWindowSettings(dataDir_);
    const SDL_Rect area = usableArea();
    windowed_ = saved.size.width > 0 ? fitWindowSize(saved.size, area.w, area.h) : firstWindowSize(area.w, area.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (saved.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // SDL asks the compositor to leave its windows alone by default, which suits a fullscreen game
    // but not a window among others on the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, saved.fullscreen ? "1" : "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed_.width,
                               windowed_.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    setMinimumSize();
    setIcon(iconPath);
}

SDL_Renderer* DesktopWindow::makeRenderer() {
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        std::fprintf(stderr, "skelvane: no accelerated renderer (%s); using the software one\n", SDL_GetError());
        r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // An OpenGL renderer makes the window anew, and what the window manager was told about the
    // old one is gone: tell it again.
    if (r) setMinimumSize();
    return r;
}

void DesktopWindow::setMinimumSize() {
    // SDL passes the minimum on only outside fullscreen.
    SDL_SetWindowMinimumSize(window_, kMinWindowSize.width, kMinWindowSize.height);
}

DesktopWindow::~DesktopWindow() {
    // The flags must be read while the window still exists.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_DestroyWindow(window_);
    if (!saveWindowSettings(dataDir_, {windowed_, fullscreen}))
        std::fprintf(stderr, "skelvane: the window's size will not be remembered\n");
}

bool DesktopWindow::handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && isFullscreenKey(e.key)) {
        // Key repeats are swallowed without toggling, or holding the key would flip the window
        // back and forth.
        if (!e.key.repeat) toggleFullscreen();
        return true;
    }
    if (e.type == SDL_KEYUP && isFullscreenKey(e.key)) return true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Uint32 f = SDL_GetWindowFlags(window_);
        // Maximising a 480 × 720 window therefore leaves 480 × 720 in windowed_.
        if (!(f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
            windowed_ = {e.window.data1, e.window.data2};
    }
    // Size changes are noted but still reported as not handled, so the caller can react to them
    // too.
    return false;
}

bool DesktopWindow::hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void DesktopWindow::toggleFullscreen() {
    const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "skelvane: cannot switch fullscreen %s (%s)\n", on ? "off" : "on", SDL_GetError());
    else if (on)
        setMinimumSize();  // a window opened fullscreen has not told the window manager yet
}

void DesktopWindow::setIcon(const std::string& iconPath) {
    SDL_Surface* icon = IMG_Load(iconPath.c_str());
    if (!icon) {
        // A missing asset tree is reported once at start-up; only a lone missing icon is news here.
        std::error_code ec;
        // For an icon at assets/icons/a.png this looks for assets/images. The error code overload
        // keeps a failed lookup from throwing.
        if (std::filesystem::exists(std::filesystem::path(iconPath).parent_path().parent_path() / "images", ec))
            std::fprintf(stderr, "skelvane: no window icon (%s)\n", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

}  // namespace eng
