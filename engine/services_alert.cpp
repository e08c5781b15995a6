// Native alerts: modal dialogs above everything. A button press (in the window, by the script's
// "alert" line, or the back key, which cancels) closes the newest alert; its callback runs at the
// next update.
#include <memory>
#include <vector>

#include "engine/services_internal.h"

namespace eng {

namespace {

class AlertsStandIn final : public Part<Alerts> {
public:
    explicit AlertsStandIn(Hub& hub) : hub_(hub) {}

    Handle show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                AlertListener done) override {
        hub_.trace("alert", {{"title", title}, {"message", message}, {"buttons", buttons}});
        auto rec = std::make_unique<Open>();
        rec->buttons = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
        rec->done = makeCallback(std::move(done));
        Open* raw = rec.get();
        rec->card = std::make_unique<Card>(hub_, Card::Spec{title, message, rec->buttons, false},
                                           [this, raw](int b) { answerOpen(raw, b); });
        Handle h = handleOf(rec->done);
        open_.push_back(std::move(rec));
        return h;
    }

    bool answer(int button) override {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (!(*it)->answered) return answerOpen(it->get(), button);
        return false;
    }

    bool isOpen() const override {
        for (const auto& o : open_)
            if (!o->answered) return true;
        return false;
    }

    void tick() override {
        // An alert whose callback was cancelled (its scene is gone) closes without a word.
        std::erase_if(open_, [this](const std::unique_ptr<Open>& o) {
            if (o->answered || !o->done->cancelled) return false;
            hub_.trace("alert.close", {});
            return true;
        });
    }
    bool modal() const override { return isOpen(); }
    bool back() override { return answer(0); }

private:
    struct Open {
        std::vector<std::string> buttons;
        std::shared_ptr<Callback<AlertListener>> done;
        std::unique_ptr<Card> card;
        bool answered = false;
    };

    bool answerOpen(Open* o, int button) {
        if (o->answered || button < 0 || button > int(o->buttons.size())) return false;
        o->answered = true;
        AlertEvent e{button == 0 ? "cancelled" : "clicked", button};
        hub_.trace("alert.answer", {{"action", e.action}, {"index", e.index}});
        // The dialog goes and the game hears of it at the next update, never inside this call.
        hub_.post([this, o, e] {
            auto cb = o->done;
            std::erase_if(open_, [o](const std::unique_ptr<Open>& p) { return p.get() == o; });
            cb->call(e);
        });
        return true;
    }

    Hub& hub_;
    std::vector<std::unique_ptr<Open>> open_;
};

}  // namespace

std::unique_ptr<Part<Alerts>> makeAlerts(Hub& hub) { return std::make_unique<AlertsStandIn>(hub); }

}  // namespace eng
