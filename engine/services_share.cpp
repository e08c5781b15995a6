// The share pop-up: share=yes (default) lets it show, share=no makes it unavailable.
#include <optional>

#include "services_internal.h"

namespace eng {

namespace {

class ShareStandIn final : public Part<Share> {
public:
    explicit ShareStandIn(Hub& hub) : hub_(hub), available_(hub.option("share", "yes") != "no") {}

    bool canShowPopup(const std::string& service) const override { return service == "share" && available_; }

    bool showPopup(const std::string& service, const ShareOptions& o) override {
        const bool shown = canShowPopup(service) && !card_;
        hub_.trace("share", {{"service", service}, {"message", o.message}, {"images", o.images},
                             {"urls", o.urls}, {"shown", shown}});
        if (!shown) return false;
        std::string body = o.message;
        for (const auto& u : o.urls) body += "\n" + u;
        autoCloseAt_ = hub_.now() + kHeadlessCardMs;
        closeRequested_ = false;
        card_.emplace(hub_, Card::Spec{"Share", body, {"Send", "Cancel"}, false}, [this](int) { closeRequested_ = true; });
        return true;
    }

    void tick() override {
        if (card_ && (closeRequested_ || (hub_.headless() && hub_.now() >= autoCloseAt_))) {
            card_.reset();
            closeRequested_ = false;
        }
    }
    bool modal() const override { return bool(card_); }
    bool back() override {
        closeRequested_ = true;
        return true;
    }

private:
    Hub& hub_;
    const bool available_;
    std::optional<Card> card_;
    bool closeRequested_ = false;
    double autoCloseAt_ = 0;
};

}  // namespace

std::unique_ptr<Part<Share>> makeShare(Hub& hub) { return std::make_unique<ShareStandIn>(hub); }

}  // namespace eng
