// The stand-ins' hub and the Services object the engine holds: one update per frame runs their
// timed work, then delivers the events posted since the last one.
#include "engine/services.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "engine/engine.h"
#include "engine/services_internal.h"

namespace eng {

namespace {

// Built on the first call and shared afterwards. The map is ordered by key, so the names in an
// error message come out alphabetically. The second "web" entry is a pattern to show the user;
// real script values are matched by prefix in serviceOptionError().
const std::map<std::string, std::vector<std::string>>& knownServiceValues() {
    static const std::map<std::string, std::vector<std::string>> known = {
        {"ads", {"fill", "nofill"}},
        {"video", {"complete", "skip", "fail"}},
        {"services", {"connected", "offline", "fail"}},
        {"share", {"yes", "no"}},
        {"web", {"error", "script:<address>,..."}},
    };
    return known;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

// The name is checked before the value, so an unknown name gets the list of services and a bad
// value gets the list for its own service. For example, ads=maybe is answered with "fill, nofill".
std::string serviceOptionError(const std::string& name, const std::string& value) {
    const auto& known = knownServiceValues();
    auto it = known.find(name);
    if (it == known.end()) {
        std::vector<std::string> names;
        for (const auto& [n, values] : known) names.push_back(n);
        return "unknown --service " + name + " (known: " + joined(names) + ")";
    }
    // rfind with position 0 tests only the start of the string. Whatever follows "script:" is
    // accepted here, since the addresses cannot be listed in the table.
    if (name == "web" && value.rfind("script:", 0) == 0) return {};
    if (std::find(it->second.begin(), it->second.end(), value) != it->second.end()) return {};
    return "--service " + name + "=" + value + " is not understood (known values: " + joined(it->second) + ")";
}

Hub::Hub(Engine& e) : engine(e) {}

bool Hub::headless() const { return engine.options().headless; }

// The fallback stands in only for an option that was not given; a given value is returned as
// written.
std::string Hub::option(const std::string& name, const std::string& fallback) const {
    const auto& m = engine.options().services;
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}

double Hub::now() const { return engine.clock.now(); }

void Hub::trace(const std::string& kind, const TraceFields& fields) { engine.trace.emit(kind, fields); }

Group* Hub::overlay() const { return engine.overlay.get(); }

void Hub::deliver() {
    if (queue_.empty()) return;  // most frames: an empty deque still costs two allocations
    // The queue is swapped out before anything runs. A callback that posts another event then adds
    // to the new queue, not to the one being walked, and that event waits for the next update.
    // Otherwise a callback that always posts again would keep this loop from ending.
    std::deque<std::function<void()>> batch;
    batch.swap(queue_);
    for (auto& fn : batch) fn();
}

namespace {

class LocalServices final : public Services {
public:
    explicit LocalServices(Engine& engine)
        : hub_(engine),
          ads_(makeAds(hub_)),
          video_(makeVideo(hub_)),
          gs_(makeGameServices(hub_)),
          alerts_(makeAlerts(hub_)),
          web_(makeWeb(hub_)),
          share_(makeShare(hub_)),
          system_(makeSystem(hub_)) {
        checkOptions();
        // The back key never reaches the game while a card is up; it answers the card instead.
        auto previous = engine.input.keyFilter;
        engine.input.keyFilter = [this, previous](const KeyEvent& e) {
            if (modalOpen()) {
                if (e.keyName == "back" && e.phase == "down") {
                    // Only the topmost modal card gets the back key. With an alert over a video
                    // the alert is answered and the video stays up.
                    for (StandIn* s : topFirst())
                        if (s->modal()) {
                            s->back();
                            break;
                        }
                }
                // Every key is swallowed while a card is up, not only back, and so are key
                // releases. The filter installed earlier is consulted only when no card is open.
                return true;
            }
            return previous ? previous(e) : false;
        };
        // A script that answers a missing alert or button gets a message on stderr, and the run
        // goes on.
        engine.onScriptAlert = [this](int button) {
            if (!answerAlert(button))
                std::fprintf(stderr, "skelvane: alert %d: no open alert has that button\n", button);
        };
    }
    // Both hooks captured this object, so they are cleared before it goes; a later key or script
    // line would otherwise call into freed memory.
    ~LocalServices() override {
        hub_.engine.input.keyFilter = nullptr;
        hub_.engine.onScriptAlert = nullptr;
    }

    void update() override {
        // Timed work runs before delivery, so an event queued during a tick goes out in this same
        // update, not a frame later.
        for (StandIn* s : topFirst()) s->tick();
        hub_.deliver();
    }

    Ads& ads() override { return *ads_; }
    RewardedVideo& video() override { return *video_; }
    GameServices& gameServices() override { return *gs_; }
    Alerts& alerts() override { return *alerts_; }
    WebPopup& web() override { return *web_; }
    Share& share() override { return *share_; }
    System& system() override { return *system_; }

    bool modalOpen() const override {
        for (const StandIn* s : topFirst())
            if (s->modal()) return true;
        return false;
    }

private:
    // The alert is drawn above the other cards, so it is asked first.
    std::array<StandIn*, 7> topFirst() const {
        return {alerts_.get(), video_.get(), ads_.get(), gs_.get(), share_.get(), web_.get(), system_.get()};
    }

    // The command line refuses these; an engine made otherwise (tests) is told and runs on defaults.
    void checkOptions() {
        // Each option is checked on its own, so several bad ones give several messages. The
        // options themselves are not changed.
        for (const auto& [name, value] : hub_.engine.options().services)
            if (const std::string error = serviceOptionError(name, value); !error.empty())
                std::fprintf(stderr, "skelvane: %s; using the default\n", error.c_str());
    }

    Hub hub_;
    std::unique_ptr<Part<Ads>> ads_;
    std::unique_ptr<Part<RewardedVideo>> video_;
    std::unique_ptr<Part<GameServices>> gs_;
    std::unique_ptr<Part<Alerts>> alerts_;
    std::unique_ptr<Part<WebPopup>> web_;
    std::unique_ptr<Part<Share>> share_;
    std::unique_ptr<Part<System>> system_;
};

}  // namespace

std::unique_ptr<Services> makeServices(Engine& engine) { return std::make_unique<LocalServices>(engine); }

}  // namespace eng
