// Run loops of the skelvane binary.
#include "app/driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include "engine/dump.h"

namespace app {

namespace {
constexpr double kEps = 1e-6;

int finish(eng::Engine& engine, bool save, int code) {
    if (save && !engine.store->saveAll()) code = code ? code : 1;
    // A trace with lines missing is no record of the run (the line saying so went out at the time).
    if (engine.trace.failed()) code = code ? code : 1;
    // The device may still be opening (a run quit at once); it must be settled before SDL shuts down.
    engine.audio->awaitDevice();
    return code;
}
}  // namespace

int runHeadless(eng::Engine& engine, eng::Backend& backend, const eng::Script& script, std::optional<long> frames) {
    const auto& events = script.events;
    const double endMs = script.hasQuit() || frames ? std::numeric_limits<double>::infinity() : script.endMs() + 1000;
    size_t next = 0;
    int code = 0;
    for (;;) {
        if (frames && engine.clock.frame() >= *frames) break;
        if (engine.clock.now() + kEps >= endMs) break;
        const double frameTime = static_cast<double>(engine.clock.frame() + 1) * eng::kFrameMs;

        // Input goes in before the frame so the frame dispatches it; outputs are taken after it.
        std::vector<const eng::ScriptEvent*> after;
        for (; next < events.size() && events[next].ms <= frameTime + kEps; ++next) {
            const eng::ScriptEvent& e = events[next];
            switch (e.type) {
                case eng::ScriptEvent::Type::Touch: engine.input.queueTouch(e.id, e.phase, e.x, e.y); break;
                case eng::ScriptEvent::Type::Tap:
                    // A tap is touch 1 going down and up on one spot; the input layer turns it into the tap.
                    engine.input.queueTouch(1, eng::TouchPhase::Began, e.x, e.y);
                    engine.input.queueTouch(1, eng::TouchPhase::Ended, e.x, e.y);
                    break;
                case eng::ScriptEvent::Type::Key: engine.input.queueKey(e.keyName, e.keyPhase); break;
                case eng::ScriptEvent::Type::Alert:
                    if (engine.onScriptAlert)
                        engine.onScriptAlert(e.button);
                    else
                        std::fprintf(stderr, "skelvane: script line %d: no alert is open\n", e.line);
                    break;
                default: after.push_back(&e); break;
            }
        }

        engine.frame();
        backend.present(engine);

        bool quit = false;
        for (const eng::ScriptEvent* e : after) {
            if (e->type == eng::ScriptEvent::Type::Snapshot) {
                if (!backend.snapshot(engine, e->file)) {
                    std::fprintf(stderr, "skelvane: script line %d: snapshot %s failed\n", e->line, e->file.c_str());
                    code = 1;
                }
            } else if (e->type == eng::ScriptEvent::Type::Dump) {
                if (!eng::writeDump(*engine.screen, e->file)) code = 1;
            } else if (e->type == eng::ScriptEvent::Type::Quit) {
                quit = true;
            }
        }
        if (quit || engine.quitRequested()) return finish(engine, true, code);
        // A test output that could not be written makes the rest of the run worthless.
        if (code != 0 || engine.trace.failed()) return finish(engine, false, code ? code : 1);
    }
    return finish(engine, false, code);
}

int runWindow(eng::Engine& engine, eng::Backend& backend, std::chrono::steady_clock::time_point launched) {
    using clock = std::chrono::steady_clock;
    // For timing start-up: SKELVANE_FIRST_FRAME=1 reports when the first frame is on screen,
    // =quit also ends the run there (saving, as a closed window does).
    const char* firstFrame = std::getenv("SKELVANE_FIRST_FRAME");
    const bool reportFirst = firstFrame && *firstFrame && std::string(firstFrame) != "0";
    const bool quitAfterFirst = reportFirst && std::string(firstFrame) == "quit";
    bool shown = false;
    auto last = clock::now();
    double owed = 0;  // ms of real time not yet turned into frames
    while (backend.pump(engine)) {
        if (!shown) {
            // The first scene was built at 0 ms: show it now rather than a frame later.
            backend.present(engine);
            shown = true;
            if (reportFirst)
                std::fprintf(stderr, "skelvane: first frame on screen %.1f ms after launch\n",
                             std::chrono::duration<double, std::milli>(clock::now() - launched).count());
            if (quitAfterFirst) break;
            last = clock::now();
            continue;
        }
        const auto now = clock::now();
        owed += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        owed = std::min(owed, kMaxCatchUp * eng::kFrameMs);
        int ran = 0;
        while (owed >= eng::kFrameMs && ran < kMaxCatchUp) {
            engine.frame();
            owed -= eng::kFrameMs;
            ++ran;
            if (engine.quitRequested()) return finish(engine, true, 0);
        }
        if (ran > 0)
            backend.present(engine);
        else  // nothing is due: sleep to the next frame's deadline (input waits in the queue till then)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(eng::kFrameMs - owed));
    }
    // The window was closed: keep what the player did.
    return finish(engine, true, 0);
}

}  // namespace app
