// The engine object and its frame.
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/physics.h"
#include "engine/services.h"

namespace eng {

namespace {
// Sprites animate on the virtual clock; one walk over the whole tree per frame.
void advanceSprites(DisplayObject& obj, double ms) {
    if (obj.kind() == Kind::Sprite) {
        auto& s = static_cast<Sprite&>(obj);
        if (s.isPlaying()) s.advance(ms);
    }
    // Advancing a sprite runs no game code, so the children cannot change under the walk.
    if (const Group* g = asGroup(obj))
        for (const auto& c : g->children()) advanceSprites(*c, ms);
}
}  // namespace

Engine::Engine(EngineOptions opts) : opts_(std::move(opts)) {
    if (opts_.assetsDir.empty()) opts_.assetsDir = SKELVANE_ASSETS_DIR;
    startEpoch_ = opts_.clockEpoch ? *opts_.clockEpoch : static_cast<int64_t>(std::time(nullptr));
    random.seed(opts_.seed ? *opts_.seed : static_cast<uint64_t>(startEpoch_));

    trace.setClock([this] { return clock.now(); });
    if (!opts_.traceFile.empty() && !trace.open(opts_.traceFile))
        std::fprintf(stderr, "skelvane: cannot write the trace file %s\n", opts_.traceFile.c_str());

    store = std::make_unique<Store>(opts_.dataDir, &trace);
    scenes = std::make_unique<SceneManager>(trace, [this] { return clock.now(); });
    // What one scene saved is on disk before the next one starts: saves never wait during play,
    // and a change of scene is where a short wait goes unseen.
    scenes->beforeChange = [this] { store->flush(); };

    screen = newGroup();
    stage = newGroup(screen.get());
    overlay = newGroup(screen.get());
    screen->name = "screen";
    stage->name = "stage";
    overlay->name = "overlay";
    // Until the game gives it a view of its own, scenes go straight onto the stage.
    scenes->setView(stage);

    input.setRoot(screen.get());
    input.isInputBlocked = [this](const DisplayObject* o) { return scenes && scenes->isOutgoing(o); };
    input.onKeyHandled = [this](const KeyEvent& e, bool consumed) {
        trace.emit("key", {{"name", e.keyName}, {"phase", e.phase}, {"consumed", consumed}});
    };

    audio = makeAudio(trace, opts_.assetsDir, opts_.headless);
    services = makeServices(*this);
}

Engine::~Engine() {
    // Scenes first: what they hold may still talk to audio, services or physics as it goes.
    scenes.reset();
    services.reset();
    audio.reset();
    if (screen) screen->removeSelf();
}

std::string Engine::assetPath(const std::string& rel) const {
    if (rel.empty() || rel.front() == '/' || opts_.assetsDir.empty()) return rel;
    return opts_.assetsDir + "/" + rel;
}

int64_t Engine::wallClockSeconds() const {
    return startEpoch_ + static_cast<int64_t>(std::floor(clock.now() / 1000.0 + 1e-9));
}

void Engine::frame() {
    clock.tick();
    const double now = clock.now();
    input.dispatchQueued(now);
    if (services) services->update();
    timers.update();
    tweens.update();
    frames.dispatch(FrameEvent{now, clock.frame()});
    // A step's collision listener may end the scene and remove worlds; step only those still here.
    stepping_.assign(worlds_.begin(), worlds_.end());
    for (PhysicsWorld* w : stepping_)
        if (std::find(worlds_.begin(), worlds_.end(), w) != worlds_.end()) w->step();
    advanceSprites(*screen, kFrameMs);
    scenes->update(kFrameMs);
    if (audio) audio->update(now);
}

void Engine::addWorld(PhysicsWorld* w) {
    if (w && std::find(worlds_.begin(), worlds_.end(), w) == worlds_.end()) worlds_.push_back(w);
}

void Engine::removeWorld(PhysicsWorld* w) { std::erase(worlds_, w); }

}  // namespace eng
