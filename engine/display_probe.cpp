// Whether this machine has a display for a window. Without one SDL quietly falls back to its
// offscreen or dummy driver, and the game would run in a window nobody can see, forever.
#include <SDL.h>

#include <cstring>

#include "engine/backend.h"

namespace eng {

bool windowSystemAvailable(std::string& why) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;  // a driver chosen on purpose (tests use dummy) is honoured
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    if (invisible) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display was found";
        return false;
    }
    // Left open for the window: connecting to the display again would cost start-up as much time.
    return true;
}

}  // namespace eng
