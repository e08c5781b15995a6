#pragma once
// Scenes by name, entered with a cross-fade or none.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/handle.h"

namespace eng {

class Trace;
class Tweens;

// A screen. create() builds the whole screen at once and returns its root group ("new").
// Everything it starts goes into scope, which the manager cancels when the scene is removed.
class Scene {
public:
    virtual ~Scene() = default;
    virtual std::shared_ptr<Group> create() = 0;
    virtual void unloadMe() {}
    Scope scope;
};

enum class Transition { None, CrossFade };

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Trace& trace, std::function<double()> now) : trace_(trace), now_(std::move(now)) {}
    ~SceneManager();

    // The group that receives every scene's view.
    void setView(const std::shared_ptr<Group>& view) { view_ = view; }
    Group* view() const { return view_.get(); }

    void registerScene(const std::string& name, Factory f);
    bool has(const std::string& name) const { return factories_.count(name) > 0; }

    // The cross-fade's length unless a change asks for another.
    static constexpr double kCrossFadeMs = 400;

    // Asks for a change. It happens at the next safe point (between frames, never inside a callback
    // of the outgoing scene). While a change is pending or a cross-fade runs, further requests are ignored.
    // Returns false when the request was ignored or the name is unknown.
    bool gotoScene(const std::string& name, Transition t = Transition::CrossFade, double fadeMs = kCrossFadeMs);

    void update(double dtMs);  // performs a pending change and advances the cross-fade

    // Runs as a change begins, before the next scene is built (the engine waits for pending saves here).
    std::function<void()> beforeChange;

    const std::string& currentName() const { return currentName_; }
    Scene* current() const { return current_.get(); }
    bool changing() const { return pending_ || fading_; }
    // True when obj lies in the outgoing scene's group during a cross-fade (it takes no input).
    bool isOutgoing(const DisplayObject* obj) const;

private:
    void performChange();
    Trace& trace_;
    std::function<double()> now_;
    std::shared_ptr<Group> view_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_, outgoing_;
    std::shared_ptr<Group> currentGroup_, outgoingGroup_;
    std::string currentName_;
    bool pending_ = false, fading_ = false;
    std::string pendingName_;
    Transition pendingTransition_ = Transition::None;
    double fadeMs_ = kCrossFadeMs, fadeElapsed_ = 0;
    double pendingFadeMs_ = kCrossFadeMs;  // the requested fade, kept apart from the one that may be running
};

}  // namespace eng
