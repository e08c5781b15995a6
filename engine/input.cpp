// Touch, tap and key dispatch. Events are queued by the backend and run between frames.
#include "engine/input.h"

#include <cmath>

namespace eng {

namespace {
constexpr double kTapSlop = 10;  // points a finger may drift and still tap

bool takesInput(const DisplayObject& o) { return o.isVisible && o.alpha > 0; }

// A transform that squashes its object flat (a scale of 0) covers no area. Its inverse does not exist,
// and the zero matrix that stands in for it would map every canvas point onto the object's origin.
bool coversNothing(const Affine& m) { return std::fabs(m.a * m.d - m.b * m.c) < 1e-12; }

// Every object under (x, y) that `want` accepts, topmost first: later children before earlier ones,
// a group's children before the group itself. Invisible or fully transparent subtrees are skipped.
void collectHits(const ObjectPtr& obj, const Affine& parentToCanvas, double x, double y,
                 const std::function<bool(const DisplayObject&)>& want,
                 const std::function<bool(const DisplayObject*)>& blocked, std::vector<ObjectPtr>& out) {
    if (!takesInput(*obj) || obj->removed()) return;
    const Group* g = asGroup(*obj);
    // Hit testing runs no game code (`want` and `blocked` only look), so asking `want` early is the
    // same as asking it last, and most leaves that listen to nothing need no transform at all.
    const bool wanted = want(*obj);
    if (!g && !wanted) return;
    if (blocked && blocked(obj.get())) return;
    const Affine m = parentToCanvas * obj->localTransform();
    if (coversNothing(m)) return;  // nor do its children
    if (g) {
        const auto& kids = g->children();  // walked in place: nothing changes the tree meanwhile
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, m, x, y, want, blocked, out);
    }
    if (!wanted) return;
    const Point p = m.inverse().apply({x, y});
    if (obj->hitLocal(p.x, p.y)) out.push_back(obj);
}
}  // namespace

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "unknown";
}

void Input::queueTouch(int id, TouchPhase phase, double x, double y) {
    queue_.push_back({Queued::Type::Touch, id, phase, x, y, {}, {}});
}

void Input::queueTap(double x, double y) { queue_.push_back({Queued::Type::Tap, 1, TouchPhase::Ended, x, y, {}, {}}); }

void Input::queueKey(const std::string& name, const std::string& phase) {
    queue_.push_back({Queued::Type::Key, 0, TouchPhase::Began, 0, 0, name, phase});
}

void Input::dispatchQueued(double now) {
    // Only what was queued before this call; anything a listener queues waits for the next frame.
    size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
        Queued q = std::move(queue_.front());
        queue_.pop_front();
        switch (q.type) {
            case Queued::Type::Touch: dispatchTouch(q, now); break;
            case Queued::Type::Tap: dispatchTap(q); break;
            case Queued::Type::Key: dispatchKey(q); break;
        }
    }
}

void Input::setFocus(const ObjectPtr& obj, int id) {
    if (obj)
        focus_[id] = obj;
    else
        focus_.erase(id);
}

DisplayObject* Input::focusOf(int id) const {
    auto it = focus_.find(id);
    if (it == focus_.end()) return nullptr;
    auto p = it->second.lock();
    return p && !p->removed() ? p.get() : nullptr;
}

Handle Input::addGlobalTouchListener(std::function<bool(const TouchEvent&)> fn) {
    auto rec = std::make_shared<GlobalRec>();
    rec->fn = std::move(fn);
    global_.push_back(rec);
    return Handle(rec);
}

DisplayObject* Input::hitTest(double x, double y, std::function<bool(const DisplayObject&)> want) const {
    if (!root_) return nullptr;
    auto self = root_->weak_from_this().lock();
    if (!self) return nullptr;
    std::vector<ObjectPtr> hits;
    if (!want) want = [](const DisplayObject&) { return true; };
    collectHits(self, Affine{}, x, y, want, isInputBlocked, hits);
    return hits.empty() ? nullptr : hits.front().get();
}

void Input::dispatchTouch(const Queued& q, double now) {
    if (q.phase == TouchPhase::Began) starts_[q.id] = {q.x, q.y};
    const auto st = starts_.find(q.id);
    const Point start = st != starts_.end() ? st->second : Point{q.x, q.y};
    const bool ending = q.phase == TouchPhase::Ended || q.phase == TouchPhase::Cancelled;

    TouchEvent e;
    e.id = q.id;
    e.phase = q.phase;
    e.x = q.x;
    e.y = q.y;
    e.xStart = start.x;
    e.yStart = start.y;
    e.time = now;

    auto finish = [&] {
        if (!ending) return;
        starts_.erase(q.id);
        if (q.phase == TouchPhase::Ended && std::hypot(q.x - start.x, q.y - start.y) <= kTapSlop)
            dispatchTap(q);
    };

    // A focused touch goes to its object alone, wherever the finger is.
    if (auto it = focus_.find(q.id); it != focus_.end()) {
        auto obj = it->second.lock();
        if (obj && !obj->removed()) {
            if (ending) focus_.erase(q.id);
            // A scene on its way out keeps its focus but hears nothing more.
            if (isInputBlocked && isInputBlocked(obj.get())) {
                finish();
                return;
            }
            e.target = obj.get();
            obj->dispatchTouch(e);
            finish();
            return;
        }
        focus_.erase(q.id);  // its object is gone: the touch falls back to hit testing
    }

    bool taken = false;
    if (root_) {
        if (auto self = root_->weak_from_this().lock()) {
            std::vector<ObjectPtr> hits;
            collectHits(self, Affine{}, q.x, q.y, [](const DisplayObject& o) { return o.hasTouchListeners(); },
                        isInputBlocked, hits);
            for (const auto& obj : hits) {
                if (obj->removed()) continue;  // an earlier listener removed it
                e.target = obj.get();
                if (obj->dispatchTouch(e)) {
                    taken = true;
                    break;
                }
            }
        }
    }
    if (!taken) {
        e.target = nullptr;
        const auto list = global_;
        for (const auto& g : list) {
            if (g->cancelled) continue;
            auto fn = g->fn;
            if (fn && fn(e)) break;
        }
        std::erase_if(global_, [](auto& g) { return g->cancelled; });
    }
    if (ending) focus_.erase(q.id);
    finish();
}

void Input::dispatchTap(const Queued& q) {
    if (!root_) return;
    auto self = root_->weak_from_this().lock();
    if (!self) return;
    std::vector<ObjectPtr> hits;
    collectHits(self, Affine{}, q.x, q.y, [](const DisplayObject& o) { return o.hasTapListeners(); }, isInputBlocked,
                hits);
    TapEvent e;
    e.x = q.x;
    e.y = q.y;
    for (const auto& obj : hits) {
        if (obj->removed()) continue;
        e.target = obj.get();
        if (obj->dispatchTap(e)) return;
    }
}

void Input::dispatchKey(const Queued& q) {
    if (q.keyPhase == "down") {
        if (!keysDown_.insert(q.key).second) return;  // auto-repeat of a held key
    } else {
        keysDown_.erase(q.key);
    }
    KeyEvent e{q.key, q.keyPhase};
    bool consumed = false;
    if (keyFilter && keyFilter(e)) consumed = true;
    if (!consumed && keyListener_) consumed = keyListener_(e);
    if (onKeyHandled) onKeyHandled(e, consumed);
}

}  // namespace eng
