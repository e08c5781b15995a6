#pragma once
// Touch and key input. Backends queue raw events; the runtime dispatches them between frames.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/handle.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);

struct TouchEvent {
    int id = 1;  // the mouse is touch 1; each further finger its own id
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // canvas points
    double xStart = 0, yStart = 0;  // where this touch began
    double time = 0;                // ms of the virtual clock
    DisplayObject* target = nullptr;  // the object whose listener gets the event (null for global listeners)
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

struct KeyEvent {
    std::string keyName;  // "back", "menu", "volumeUp", "volumeDown", others
    std::string phase;    // "down" or "up"
};

class Input {
public:
    // Hit testing starts at this root (the stage); overlays such as alerts sit in it too.
    void setRoot(Group* root) { root_ = root; }

    void queueTouch(int id, TouchPhase phase, double x, double y);
    void queueTap(double x, double y);
    void queueKey(const std::string& name, const std::string& phase);
    void dispatchQueued(double now);  // run every queued event, in order

    // Touch focus: every later event of this touch goes to obj only, until the touch ends or
    // focus is cleared (nullptr). A removed object loses its focus.
    void setFocus(const ObjectPtr& obj, int id);
    void clearFocus(int id) { focus_.erase(id); }
    DisplayObject* focusOf(int id) const;

    // Listeners of the whole screen, run when no object took the touch.
    Handle addGlobalTouchListener(std::function<bool(const TouchEvent&)> fn);
    // The app's key listener: returns true when it consumes the key.
    void setKeyListener(std::function<bool(const KeyEvent&)> fn) { keyListener_ = std::move(fn); }
    // While blocked (a modal card is up), keys are not passed to the key listener.
    std::function<bool(const KeyEvent&)> keyFilter;  // runs first; true swallows the key
    std::function<void(const KeyEvent&, bool consumed)> onKeyHandled;  // observer (trace)

    // Objects under an inactive subtree (an outgoing scene) take no touch. Only looks: it must not
    // change the tree, which is walked in place.
    std::function<bool(const DisplayObject*)> isInputBlocked;

    // The topmost object under (x, y) that `want` accepts; `want` only looks, like isInputBlocked.
    DisplayObject* hitTest(double x, double y, std::function<bool(const DisplayObject&)> want) const;

private:
    struct Queued {
        enum class Type { Touch, Tap, Key } type;
        int id;
        TouchPhase phase;
        double x, y;
        std::string key, keyPhase;
    };
    struct GlobalRec : Cancellable {
        std::function<bool(const TouchEvent&)> fn;
    };
    void dispatchTouch(const Queued& q, double now);
    void dispatchTap(const Queued& q);
    void dispatchKey(const Queued& q);

    Group* root_ = nullptr;
    std::deque<Queued> queue_;
    std::map<int, std::weak_ptr<DisplayObject>> focus_;
    std::map<int, Point> starts_;
    std::vector<std::shared_ptr<GlobalRec>> global_;
    std::function<bool(const KeyEvent&)> keyListener_;
    std::set<std::string> keysDown_;  // a held key's repeats give no second "down"
};

}  // namespace eng
