#pragma once
// The desktop window's size and fullscreen state: the first size follows the screen, and what the
// player chose last is remembered in the data dir ("window.json", apart from the game's boxes).
#include <string>

namespace eng {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Small enough for any screen, large enough that the smallest text stays readable.
constexpr WindowSize kMinWindowSize{240, 360};

// A portrait 2:3 window about 85 % of the usable height (or as wide as the usable width, on a screen
// too narrow for that), never larger than the usable area.
WindowSize firstWindowSize(int usableWidth, int usableHeight);
// A size kept between kMinWindowSize and the usable area (the usable area wins when it is smaller).
WindowSize fitWindowSize(WindowSize wanted, int usableWidth, int usableHeight);

struct WindowSettings {
    WindowSize size;  // 0 × 0: nothing remembered yet
    bool fullscreen = false;
};

// A missing file gives the defaults; a damaged one is reported and moved aside by the store.
WindowSettings loadWindowSettings(const std::string& dataDir);
bool saveWindowSettings(const std::string& dataDir, const WindowSettings& settings);

}  // namespace eng
