#pragma once
// What the whole-game benchmarks share: a fresh data dir, a headless engine on it, and the
// scripted player who serves by dragging up to the ball and lifting, again every three seconds.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace bench {

inline std::filesystem::path FreshDir(const std::string& tag, uint64_t seed) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("skelvane-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline eng::EngineOptions HeadlessOptions(const std::filesystem::path& dir, uint64_t seed) {
    eng::EngineOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.assetsDir = SKELVANE_ASSETS_DIR;
    o.seed = seed;
    o.clockEpoch = 1700000000;
    return o;
}

// The serve gesture for frame f: from frame 300, a drag of 30 points up over half a second, then
// the lift, every 180 frames.
inline void QueueServe(eng::Engine& engine, long f) {
    if (f < 300) return;
    const long phase = (f - 300) % 180;
    if (phase == 0) engine.input.queueTouch(1, eng::TouchPhase::Began, 160, 400);
    else if (phase <= 30) engine.input.queueTouch(1, eng::TouchPhase::Moved, 160, 400 - phase);
    else if (phase == 48) engine.input.queueTouch(1, eng::TouchPhase::Ended, 160, 370);
}

}  // namespace bench
