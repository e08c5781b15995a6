#include "engine/window_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/store.h"

namespace eng {

namespace {

constexpr double kShareOfHeight = 0.85;
// The settings share the store's file format and crash-safe saving, in a box of their own that the
// game never opens; no trace, since they are not the game's.
constexpr const char* kBox = "window";

}  // namespace

WindowSize firstWindowSize(int usableWidth, int usableHeight) {
    int h = static_cast<int>(std::lround(usableHeight * kShareOfHeight));
    int w = static_cast<int>(std::lround(h * 2.0 / 3.0));
    // A screen too narrow for that width: the width is the limit, and the height follows it.
    if (w > usableWidth && usableWidth > 0) {
        w = usableWidth;
        h = static_cast<int>(std::lround(w * 1.5));
    }
    return fitWindowSize({w, h}, usableWidth, usableHeight);
}

WindowSize fitWindowSize(WindowSize wanted, int usableWidth, int usableHeight) {
    const int maxW = std::max(1, usableWidth), maxH = std::max(1, usableHeight);
    const int w = std::clamp(wanted.width, std::min(kMinWindowSize.width, maxW), maxW);
    const int h = std::clamp(wanted.height, std::min(kMinWindowSize.height, maxH), maxH);
    return {w, h};
}

WindowSettings loadWindowSettings(const std::string& dataDir) {
    Store store(dataDir, nullptr);
    const Box& box = store.box(kBox);
    WindowSettings s;
    const double w = asNumber(box.retrieve("width")), h = asNumber(box.retrieve("height"));
    // Only whole, positive sizes count: anything else in the file means "nothing remembered".
    if (w >= 1 && h >= 1 && w <= 1e5 && h <= 1e5 && w == std::floor(w) && h == std::floor(h))
        s.size = {static_cast<int>(w), static_cast<int>(h)};
    s.fullscreen = asBool(box.retrieve("fullscreen"));
    return s;
}

bool saveWindowSettings(const std::string& dataDir, const WindowSettings& settings) {
    Store store(dataDir, nullptr);
    Box& box = store.box(kBox);
    box.store("width", static_cast<double>(settings.size.width));
    box.store("height", static_cast<double>(settings.size.height));
    box.store("fullscreen", settings.fullscreen);
    return box.save() && store.flush();  // the write happens on the store's writer thread
}

}  // namespace eng
