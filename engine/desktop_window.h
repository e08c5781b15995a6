#pragma once
// The SDL window around the canvas: sized for the screen on first launch, then as the player left
// it; F11 or Alt+Enter toggles desktop fullscreen; the game's icon. Used by the window backend.
#include <string>

#include "engine/window_settings.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace eng {

class DesktopWindow {
public:
    // Throws std::runtime_error when no window can be opened.
    DesktopWindow(const std::string& title, std::string dataDir, const std::string& iconPath);
    ~DesktopWindow();  // remembers the size and fullscreen state for the next launch
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* get() const { return window_; }
    // The window's renderer (accelerated, else software; null when neither can be made), owned by
    // the caller.
    SDL_Renderer* makeRenderer();
    // The window's own events and keys; true when the event was the window's (the fullscreen keys).
    bool handle(const SDL_Event& e);
    // Minimised or hidden: there is nothing to draw.
    bool hidden() const;

private:
    void toggleFullscreen();
    void setMinimumSize();
    void setIcon(const std::string& iconPath);

    SDL_Window* window_ = nullptr;
    std::string dataDir_;
    WindowSize windowed_;  // the last size outside fullscreen and maximised, the one remembered
};

}  // namespace eng
