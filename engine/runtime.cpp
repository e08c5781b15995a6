// Timers, tweens and per-frame listeners on the virtual clock.
#include "engine/runtime.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times are sums of 1000/60; a due time that equals the clock up to rounding counts as due.
constexpr double kEps = 1e-6;
}  // namespace

// ---- timers ----

Handle Timers::performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn, int iterations) {
    auto rec = std::make_shared<Rec>();
    rec->period = std::max(0.0, delayMs);
    rec->next = clock_.now() + rec->period;
    rec->remaining = iterations <= 0 ? 0 : iterations;
    rec->fn = std::move(fn);
    rec->seq = seq_++;
    recs_.push_back(rec);
    return Handle(rec);
}

void Timers::update() {
    const double now = clock_.now();
    // Timers started from inside a callback first run on a later frame.
    const std::vector<std::shared_ptr<Rec>> live = recs_;
    for (;;) {
        Rec* due = nullptr;
        for (const auto& r : live) {
            if (r->cancelled || r->next > now + kEps) continue;
            if (!due || r->next < due->next - kEps || (std::abs(r->next - due->next) <= kEps && r->seq < due->seq))
                due = r.get();
        }
        if (!due) break;
        ++due->fired;
        const bool last = due->remaining > 0 && --due->remaining == 0;
        // A zero period repeats once per frame rather than spinning here.
        due->next = due->period > 0 ? due->next + due->period : now + kFrameMs / 2;
        if (last) due->cancelled = true;  // finished: its handle reads inactive
        auto fn = due->fn;                // the callback may cancel its own timer
        if (fn) fn(TimerEvent{due->fired});
    }
    std::erase_if(recs_, [](const std::shared_ptr<Rec>& r) { return r->cancelled; });
}

size_t Timers::activeCount() const {
    return static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r->cancelled; }));
}

// ---- tweens ----

namespace {
enum Prop { PX, PY, PXScale, PYScale, PRotation, PAlpha, PWidth, PHeight, kProps };

double& field(DisplayObject& o, int p) {
    switch (p) {
        case PX: return o.x;
        case PY: return o.y;
        case PXScale: return o.xScale;
        case PYScale: return o.yScale;
        case PRotation: return o.rotation;
        case PAlpha: return o.alpha;
        case PWidth: return o.width;
        default: return o.height;
    }
}

const std::optional<double>& param(const TweenParams& t, int p) {
    switch (p) {
        case PX: return t.x;
        case PY: return t.y;
        case PXScale: return t.xScale;
        case PYScale: return t.yScale;
        case PRotation: return t.rotation;
        case PAlpha: return t.alpha;
        case PWidth: return t.width;
        default: return t.height;
    }
}
}  // namespace

struct Tweens::Rec : Cancellable {
    std::weak_ptr<DisplayObject> obj;
    const DisplayObject* raw = nullptr;  // identity for cancelAll, never dereferenced
    TweenParams p;
    bool from = false;
    bool started = false;
    double startTime = 0;
    double a[kProps] = {}, b[kProps] = {};  // start and end values
};

Handle Tweens::to(const ObjectPtr& obj, TweenParams p) {
    auto rec = std::make_shared<Rec>();
    rec->obj = obj;
    rec->raw = obj.get();
    rec->p = std::move(p);
    rec->startTime = clock_.now() + std::max(0.0, rec->p.delay);
    if (!obj) rec->cancelled = true;
    recs_.push_back(rec);
    return Handle(rec);
}

Handle Tweens::from(const ObjectPtr& obj, TweenParams p) {
    Handle h = to(obj, std::move(p));
    recs_.back()->from = true;
    return h;
}

void Tweens::cancelAll(const DisplayObject* obj) {
    for (auto& r : recs_)
        if (r->raw == obj) r->cancelled = true;
}

void Tweens::update() {
    const double now = clock_.now();
    const std::vector<std::shared_ptr<Rec>> live = recs_;  // callbacks may start new tweens
    for (const auto& r : live) {
        if (r->cancelled) continue;
        auto obj = r->obj.lock();
        if (!obj || obj->removed()) {
            r->cancelled = true;  // the object is gone: stop without a word
            continue;
        }
        if (now + kEps < r->startTime) continue;
        if (!r->started) {
            r->started = true;
            for (int i = 0; i < kProps; ++i) {
                const auto& v = param(r->p, i);
                if (!v) continue;
                const double cur = field(*obj, i);
                const double target = r->p.delta ? cur + *v : *v;
                r->a[i] = r->from ? target : cur;
                r->b[i] = r->from ? cur : target;
            }
            if (r->p.onStart) {
                auto fn = r->p.onStart;
                fn();
                if (r->cancelled || obj->removed()) continue;
            }
        }
        const double t = r->p.time > 0 ? std::clamp((now - r->startTime) / r->p.time, 0.0, 1.0) : 1.0;
        const bool done = t >= 1.0 - 1e-9;
        const double k = done ? 1.0 : (r->p.easing ? r->p.easing(t) : t);
        for (int i = 0; i < kProps; ++i)
            if (param(r->p, i)) field(*obj, i) = done ? r->b[i] : r->a[i] + (r->b[i] - r->a[i]) * k;
        if (done) {
            r->cancelled = true;
            if (r->p.onComplete) {
                auto fn = std::move(r->p.onComplete);
                fn();
            }
        }
    }
    std::erase_if(recs_, [](const std::shared_ptr<Rec>& r) { return r->cancelled; });
}

size_t Tweens::activeCount() const {
    return static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r->cancelled; }));
}

// ---- per-frame listeners ----

Handle FrameEvents::add(std::function<void(const FrameEvent&)> fn) {
    auto rec = std::make_shared<Rec>();
    rec->fn = std::move(fn);
    recs_.push_back(rec);
    return Handle(rec);
}

void FrameEvents::dispatch(const FrameEvent& e) {
    const std::vector<std::shared_ptr<Rec>> live = recs_;  // listeners added now run from the next frame
    for (const auto& r : live) {
        if (r->cancelled) continue;
        auto fn = r->fn;  // a listener may remove itself while it runs
        if (fn) fn(e);
    }
    std::erase_if(recs_, [](const std::shared_ptr<Rec>& r) { return r->cancelled; });
}

size_t FrameEvents::count() const {
    return static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r->cancelled; }));
}

}  // namespace eng
