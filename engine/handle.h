#pragma once
// A handle to something the runtime runs for us (a timer, a tween, a listener).
// Cancelling is always safe: on a finished, cancelled or already destroyed target it does nothing.
#include <memory>
#include <vector>

namespace eng {

struct Cancellable {
    bool cancelled = false;
    virtual ~Cancellable() = default;
};

class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Cancellable> p) : p_(std::move(p)) {}
    void cancel() {
        if (auto s = p_.lock()) s->cancelled = true;
        p_.reset();
    }
    // True while the target still exists and has not been cancelled or finished.
    bool active() const {
        auto s = p_.lock();
        return s && !s->cancelled;
    }
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<Cancellable> p_;
};

// Everything a scene starts is registered here; the scope cancels it all when it dies,
// so nothing a scene started can call back into a scene that is gone.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancelAll(); }
    Handle add(Handle h) {
        handles_.push_back(h);
        if (handles_.size() > 256) compact();
        return h;
    }
    void cancelAll() {
        for (auto& h : handles_) h.cancel();
        handles_.clear();
    }

private:
    void compact() {
        std::vector<Handle> live;
        for (auto& h : handles_)
            if (h.active()) live.push_back(h);
        handles_.swap(live);
    }
    std::vector<Handle> handles_;
};

}  // namespace eng
