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
    // Timers started from inside a callback are appended past `live` and first run on a later frame.
    // Nothing leaves the list before the sweep at the end, so the records stay put while callbacks run.
    const size_t live = recs_.size();
    for (;;) {
        Rec* due = nullptr;
        for (size_t i = 0; i < live; ++i) {
            Rec* r = recs_[i].get();
            if (r->cancelled || r->next > now + kEps) continue;
            if (!due || r->next < due->next - kEps || (std::abs(r->next - due->next) <= kEps && r->seq < due->seq))
                due = r;
        }
        if (!due) break;
        ++due->fired;
        const bool last = due->remaining > 0 && --due->remaining == 0;
        // A zero period repeats once per frame rather than spinning here.
        due->next = due->period > 0 ? due->next + due->period : now + kFrameMs / 2;
        if (last) due->cancelled = true;  // finished: its handle reads inactive
        // Cancelling (also its own timer) only sets the flag, so the callback stays alive while it runs.
        if (due->fn) due->fn(TimerEvent{due->fired});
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
    // What every frame reads comes first, so a tween costs few cache lines among thousands.
    std::weak_ptr<DisplayObject> obj;
    DisplayObject* raw = nullptr;  // the object while `obj` has not expired; also the identity for cancelAll
    double startTime = 0;
    double time = 0;
    bool from = false;
    bool started = false;
    int lanes = 0;
    Easing easing;
    // The animated properties in property order, with their start and end values.
    struct Lane {
        int prop;
        double a = 0, b = 0;
    };
    Lane lane[kProps];
    TweenParams p;  // the rest: targets and callbacks, read when the tween starts and ends
};

Handle Tweens::to(const ObjectPtr& obj, TweenParams p) {
    auto rec = std::make_shared<Rec>();
    rec->obj = obj;
    rec->raw = obj.get();
    rec->startTime = clock_.now() + std::max(0.0, p.delay);
    rec->time = p.time;
    rec->easing = std::move(p.easing);
    for (int i = 0; i < kProps; ++i)
        if (param(p, i)) rec->lane[rec->lanes++].prop = i;
    rec->p = std::move(p);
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

// Start values when the delay ends, then the eased values, then the end values and onComplete.
void Tweens::advance(Rec& r, double now) {
    if (r.cancelled) return;
    // Until game code runs nothing can drop the object, so one not expired is used through its
    // raw pointer; it is held only across onStart, which may drop the last reference.
    if (r.obj.expired() || r.raw->removed()) {
        r.cancelled = true;  // the object is gone: stop without a word
        return;
    }
    if (now + kEps < r.startTime) return;
    ObjectPtr keep;  // held from onStart to the end of this step
    if (!r.started) {
        r.started = true;
        DisplayObject& o = *r.raw;
        for (int l = 0; l < r.lanes; ++l) {
            auto& lane = r.lane[l];
            const double v = *param(r.p, lane.prop);
            const double cur = field(o, lane.prop);
            const double target = r.p.delta ? cur + v : v;
            lane.a = r.from ? target : cur;
            lane.b = r.from ? cur : target;
        }
        if (r.p.onStart) {
            keep = r.obj.lock();
            auto fn = r.p.onStart;
            fn();
            if (r.cancelled || keep->removed()) return;
        }
    }
    DisplayObject& o = *r.raw;
    const double t = r.time > 0 ? std::clamp((now - r.startTime) / r.time, 0.0, 1.0) : 1.0;
    const bool done = t >= 1.0 - 1e-9;
    const double k = done ? 1.0 : (r.easing ? r.easing(t) : t);
    for (int l = 0; l < r.lanes; ++l) {
        const auto& lane = r.lane[l];
        field(o, lane.prop) = done ? lane.b : lane.a + (lane.b - lane.a) * k;
    }
    if (done) {
        r.cancelled = true;
        if (r.p.onComplete) {
            auto fn = std::move(r.p.onComplete);
            fn();
        }
    }
}

void Tweens::update() {
    const double now = clock_.now();
    // Tweens started from a callback are appended past `live` and first run on the next frame.
    // Finished ones are swept out in the same pass: the ones kept move down in their order, and
    // every slot stays filled while callbacks run (one may look at the list through cancelAll).
    const size_t live = recs_.size();
    size_t kept = 0;
    for (size_t i = 0; i < live; ++i) {
        Rec& r = *recs_[i];
        advance(r, now);
        if (r.cancelled) continue;
        if (kept != i) recs_[kept].swap(recs_[i]);
        ++kept;
    }
    recs_.erase(recs_.begin() + static_cast<std::ptrdiff_t>(kept), recs_.begin() + static_cast<std::ptrdiff_t>(live));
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
    // Listeners added now are appended past `live` and run from the next frame; removing one only
    // flags it, so every record stays put until the sweep.
    const size_t live = recs_.size();
    for (size_t i = 0; i < live; ++i) {
        Rec* r = recs_[i].get();
        if (!r->cancelled && r->fn) r->fn(e);
    }
    std::erase_if(recs_, [](const std::shared_ptr<Rec>& r) { return r->cancelled; });
}

size_t FrameEvents::count() const {
    return static_cast<size_t>(std::count_if(recs_.begin(), recs_.end(), [](auto& r) { return !r->cancelled; }));
}

}  // namespace eng
