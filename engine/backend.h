#pragma once
// The two ways the engine meets the machine: a real window (SDL2) or headless (tests).
#include <memory>
#include <string>

namespace eng {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    // Moves real input into engine.input; false once the window was closed.
    virtual bool pump(Engine& engine) = 0;
    virtual void present(Engine& engine) = 0;
    // Renders the current frame into a 320 × 480 PNG (software renderer); false on failure.
    virtual bool snapshot(Engine& engine, const std::string& pngPath) = 0;
};

std::unique_ptr<Backend> makeHeadlessBackend();
std::unique_ptr<Backend> makeWindowBackend(Engine& engine, const std::string& title);

// False, with the reason, when a window could not be seen: no display, only SDL's invisible
// fallback drivers. A video driver asked for through SDL_VIDEODRIVER always counts. When true,
// video stays initialised for the window that follows.
bool windowSystemAvailable(std::string& why);

}  // namespace eng
