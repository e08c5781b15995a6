#pragma once
// The engine: one object holding the clock, timers, tweens, input, scenes, store, audio and the
// platform stand-ins. Game code receives an Engine& and talks only to it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/trace.h"

namespace eng {

class PhysicsWorld;
class Services;  // services.h: ads, game services, alerts, web pop-up, share, system

struct EngineOptions {
    bool headless = true;
    std::string dataDir;    // empty: Store::defaultDataDir()
    std::string assetsDir;  // where images/ and audio/ live
    std::string traceFile;  // empty: no trace file
    std::optional<uint64_t> seed;
    std::optional<int64_t> clockEpoch;  // wall clock at start-up, in seconds
    std::map<std::string, std::string> services;  // --service NAME=VALUE
};

class Engine {
public:
    explicit Engine(EngineOptions opts);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return opts_; }

    Clock clock;
    Trace trace;
    Random random;
    Timers timers{clock};
    Tweens tweens{clock};
    FrameEvents frames;
    Input input;
    std::unique_ptr<Store> store;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Services> services;

    // Everything drawn: `stage` for the game, `overlay` above it for the stand-ins' cards and dialogs.
    std::shared_ptr<Group> screen, stage, overlay;
    // Image files its renderers could not load and have said so, once each for the engine's life.
    std::set<std::string> reportedImages;

    static constexpr double kWidth = 320, kHeight = 480;

    std::string assetPath(const std::string& rel) const;  // assetsDir/rel
    int64_t wallClockSeconds() const;  // --clock (or the real clock at start-up) advanced by virtual time

    // One frame, in this order: clock tick, queued input and service events, timers, tweens,
    // per-frame listeners, physics steps with their collision events, sprite and emitter animation,
    // scene changes and cross-fades, audio bookkeeping.
    void frame();

    void requestQuit() { quit_ = true; }  // the exit request: the loop saves and ends
    bool quitRequested() const { return quit_; }

    // The headless driver's "alert <button>" script line answers the open native alert through this
    // hook; the alert stand-in sets it.
    std::function<void(int button)> onScriptAlert;

    // Physics worlds register themselves here to be stepped.
    void addWorld(PhysicsWorld* w);
    void removeWorld(PhysicsWorld* w);

private:
    EngineOptions opts_;
    std::vector<PhysicsWorld*> worlds_;
    std::vector<PhysicsWorld*> stepping_;  // this frame's worlds; kept to spare an allocation a frame
    int64_t startEpoch_ = 0;
    bool quit_ = false;
};

}  // namespace eng
