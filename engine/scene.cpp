// Scene changes happen between frames; the outgoing scene fades out untouchable, then dies with its scope.
#include "engine/scene.h"

#include <algorithm>
#include <cstdio>

#include "engine/trace.h"

namespace eng {

namespace {
// The order matters: unloadMe() runs while the scene's scope and group are still there, then the
// scope is cancelled so that nothing it holds calls into a destroyed scene, and the group leaves
// the display last. Null pointers are skipped, so a second call does nothing.
void dispose(std::unique_ptr<Scene>& scene, std::shared_ptr<Group>& group) {
    if (scene) {
        scene->unloadMe();
        scene->scope.cancelAll();
        scene.reset();
    }
    if (group) {
        group->removeSelf();
        group.reset();
    }
}
}  // namespace

// During a cross-fade two scenes are alive, and both get the full teardown, the older one first.
SceneManager::~SceneManager() {
    dispose(outgoing_, outgoingGroup_);
    dispose(current_, currentGroup_);
}

void SceneManager::registerScene(const std::string& name, Factory f) { factories_[name] = std::move(f); }

bool SceneManager::gotoScene(const std::string& name, Transition t, double fadeMs) {
    if (!has(name)) {
        std::fprintf(stderr, "skelvane: no scene named '%s'\n", name.c_str());
        return false;
    }
    if (changing()) return false;  // one change at a time
    pending_ = true;
    pendingName_ = name;
    pendingTransition_ = t;
    // A negative fade becomes 0, which performChange() treats as a change without a cross-fade.
    pendingFadeMs_ = std::max(0.0, fadeMs);
    return true;
}

void SceneManager::update(double dtMs) {
    if (fading_) {
        fadeElapsed_ += dtMs;
        // With a 400 ms fade, 100 ms elapsed gives p = 0.25 and alphas of 0.75 and 0.25. The tiny
        // addition absorbs rounding: 24 frames of 1000/60 ms may sum to just under 400, which
        // would cost one more frame.
        const double p = fadeMs_ > 0 ? std::min(1.0, fadeElapsed_ / fadeMs_ + 1e-9) : 1.0;
        if (outgoingGroup_) outgoingGroup_->alpha = 1 - p;
        if (currentGroup_) currentGroup_->alpha = p;
        if (p >= 1) {
            fading_ = false;
            dispose(outgoing_, outgoingGroup_);
        }
        // A change requested by the new scene's create() can be pending during the fade. It waits
        // for an update after the one that ends the fade, so there are never more than two scenes.
        return;
    }
    if (pending_) performChange();
}

void SceneManager::performChange() {
    // Cleared before any callback runs, so a request made inside create() is kept for a later
    // update instead of being erased here.
    pending_ = false;
    // The new scene's create() may already ask for the next change; that request must not rewrite
    // the name, transition or fade of this one.
    const std::string name = pendingName_;
    const Transition transition = pendingTransition_;
    const double fadeMs = pendingFadeMs_;
    auto it = factories_.find(name);
    if (it == factories_.end()) return;
    if (beforeChange) beforeChange();

    trace_.emit("scene", {{"name", name}});
    std::unique_ptr<Scene> scene = it->second ? it->second() : nullptr;
    std::shared_ptr<Group> group = scene ? scene->create() : nullptr;
    // A missing scene or root group is replaced by an empty group, so currentGroup_ is never null
    // after a change and its alpha can be set below.
    if (!group) group = newGroup();
    if (view_) view_->insert(group);

    outgoing_ = std::move(current_);
    outgoingGroup_ = std::move(currentGroup_);
    current_ = std::move(scene);
    currentGroup_ = std::move(group);
    currentName_ = name;

    if (transition == Transition::CrossFade && outgoing_ && fadeMs > 0) {
        fading_ = true;
        fadeMs_ = fadeMs;
        fadeElapsed_ = 0;
        currentGroup_->alpha = 0;
    } else {
        dispose(outgoing_, outgoingGroup_);
    }
}

// Climbs from obj through its parents, so a deeply nested object counts as well as the group
// itself. Without a running fade, or for a null obj, the answer is false.
bool SceneManager::isOutgoing(const DisplayObject* obj) const {
    if (!fading_ || !outgoingGroup_) return false;
    for (const DisplayObject* p = obj; p; p = p->parent())
        if (p == outgoingGroup_.get()) return true;
    return false;
}

}  // namespace eng
