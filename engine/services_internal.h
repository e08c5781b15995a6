#pragma once
// What the stand-ins share: the engine, their options, the queue that carries their events to the
// next update, and the modal card they draw in the overlay.
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/services.h"

namespace eng {

class Engine;

// A game callback behind a Handle: cancelling the handle silences it for good.
template <class Fn>
struct Callback : Cancellable {
    explicit Callback(Fn f) : fn(std::move(f)) {}
    Fn fn;
    template <class... A>
    auto call(A&&... a) const {
        using R = decltype(fn(std::forward<A>(a)...));
        if constexpr (std::is_void_v<R>) {
            if (!cancelled && fn) fn(std::forward<A>(a)...);
        } else {
            return (!cancelled && fn) ? fn(std::forward<A>(a)...) : R{};
        }
    }
};
template <class Fn>
std::shared_ptr<Callback<Fn>> makeCallback(Fn fn) {
    return std::make_shared<Callback<Fn>>(std::move(fn));
}
template <class T>
Handle handleOf(const std::shared_ptr<T>& p) {
    return Handle(std::weak_ptr<Cancellable>(std::static_pointer_cast<Cancellable>(p)));
}

class Hub {
public:
    explicit Hub(Engine& engine);
    Engine& engine;
    bool headless() const;
    // --service NAME=VALUE, or fallback when not given.
    std::string option(const std::string& name, const std::string& fallback) const;
    double now() const;
    void trace(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
    // Runs fn at the next update, never now.
    void post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    void deliver();  // what was posted before this call; anything it posts waits for the next one
    Group* overlay() const;

private:
    std::deque<std::function<void()>> queue_;
};

// A modal card in the overlay: a dimmed screen that takes every touch, a panel with a title, a
// text and buttons. Pressing a button only reports it; the owner closes the card (from update).
class Card {
public:
    struct Spec {
        std::string title, body;
        std::vector<std::string> buttons;  // from 1; at least one
        bool fullScreen = false;           // an ad card covers the whole screen
    };
    Card(Hub& hub, Spec spec, std::function<void(int button)> onButton);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;
    void setBody(const std::string& text);

private:
    std::shared_ptr<Group> group_;
    std::shared_ptr<Text> body_;
};

// A card that any of its buttons or the back key closes; headless, it also closes by itself after
// kHeadlessCardMs of virtual time, so runs without input go on. The close happens at tick, never
// from inside a touch.
class ClosingCard {
public:
    explicit ClosingCard(Hub& hub) : hub_(hub) {}
    void open(Card::Spec spec);
    bool isOpen() const { return bool(card_); }
    void requestClose() { closeRequested_ = true; }
    bool tick();  // true when it closed just now

private:
    Hub& hub_;
    std::optional<Card> card_;
    bool closeRequested_ = false;
    double autoCloseAt_ = 0;
};

// What every stand-in adds to its interface for the hub.
class StandIn {
public:
    virtual ~StandIn() = default;
    virtual void tick() {}                       // time-driven work, once per update before delivery
    virtual bool modal() const { return false; } // a card of this stand-in covers the game
    virtual bool back() { return false; }        // the back key while modal: true when it did something
};
template <class Interface>
class Part : public Interface, public StandIn {};

// A stand-in whose modal part is one closing card: it covers the game while open, and the back key
// closes it as its buttons would.
template <class Interface>
class CardPart : public Part<Interface> {
public:
    explicit CardPart(Hub& hub) : card_(hub) {}
    void tick() override { card_.tick(); }
    bool modal() const override { return card_.isOpen(); }
    bool back() override {
        card_.requestClose();
        return true;
    }

protected:
    ClosingCard card_;
};

// The stand-ins, one file each.
std::unique_ptr<Part<Ads>> makeAds(Hub& hub);
std::unique_ptr<Part<RewardedVideo>> makeVideo(Hub& hub);
std::unique_ptr<Part<GameServices>> makeGameServices(Hub& hub);
std::unique_ptr<Part<Alerts>> makeAlerts(Hub& hub);
std::unique_ptr<Part<WebPopup>> makeWeb(Hub& hub);
std::unique_ptr<Part<Share>> makeShare(Hub& hub);
std::unique_ptr<Part<System>> makeSystem(Hub& hub);

}  // namespace eng
