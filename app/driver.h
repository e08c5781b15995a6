#pragma once
// The two run loops: headless (scripted, virtual time only) and the window (fixed frames from real time).
#include <chrono>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/script.h"

namespace app {

// Runs frames until --frames, a quit line or an exit request, or (without either) one second after
// the script's last event. Script events are delivered on the first frame whose clock time is at
// least their ms. Returns the process exit code.
int runHeadless(eng::Engine& engine, eng::Backend& backend, const eng::Script& script, std::optional<long> frames);

// Runs until the window closes or the game asks to exit; at most kMaxCatchUp frames per wake-up so
// a stall does not turn into a burst of fast motion. launched: when the process started, for the
// first-frame report (SKELVANE_FIRST_FRAME).
int runWindow(eng::Engine& engine, eng::Backend& backend,
              std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now());

constexpr int kMaxCatchUp = 4;

}  // namespace app
