// The share pop-up: share=yes (default) lets it show, share=no makes it unavailable.
#include "engine/services_internal.h"

namespace eng {

namespace {

// Answers whether sharing is possible and shows the message on a closing card, whose ticking,
// modality and back key come from CardPart. "Send" and "Cancel" both just close the card, and the
// choice is not reported.
class ShareStandIn final : public CardPart<Share> {
public:
    explicit ShareStandIn(Hub& hub) : CardPart(hub), hub_(hub), available_(hub.option("share", "yes") != "no") {}

    bool canShowPopup(const std::string& service) const override { return service == "share" && available_; }

    bool showPopup(const std::string& service, const ShareOptions& o) override {
        const bool shown = canShowPopup(service) && !card_.isOpen();
        hub_.trace("share", {{"service", service}, {"message", o.message}, {"images", o.images},
                             {"urls", o.urls}, {"shown", shown}});
        if (!shown) return false;
        std::string body = o.message;
        // Each address gets its own line under the message; images appear only in the trace.
        for (const auto& u : o.urls) body += "\n" + u;
        card_.open({"Share", body, {"Send", "Cancel"}, false});
        return true;
    }

private:
    Hub& hub_;
    const bool available_;
};

}  // namespace

std::unique_ptr<Part<Share>> makeShare(Hub& hub) { return std::make_unique<ShareStandIn>(hub); }

}  // namespace eng
