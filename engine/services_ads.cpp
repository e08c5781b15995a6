// The banner and interstitial network. Loads answer on the next update: "loaded" with ads=fill,
// "failed" with ads=nofill. The banner is a strip at the top edge; an interstitial is a full-screen
// card the player closes (headless: it closes by itself after a short virtual time).
#include <cstdio>

#include "engine/engine.h"
#include "engine/services_internal.h"

namespace eng {

namespace {

// Drives ad loading and showing, and reports each outcome as an AdEvent through the hub's queue.
// The order is init, then load, then show: a load before init fails, and a show without a finished
// load draws nothing. send posts an event and deliver traces it and calls the listener at a later
// update. A loaded banner can be shown again and again, while an interstitial load is spent by one
// showing. The listener, the loaded flags and the banner group are the state these steps share.
constexpr double kBannerHeight = 50;

class AdsStandIn final : public CardPart<Ads> {
public:
    // Only the exact value "nofill" makes loads fail; every other value counts as fill.
    explicit AdsStandIn(Hub& hub) : CardPart(hub), hub_(hub), fill_(hub.option("ads", "fill") != "nofill") {}

    Handle init(const std::string& provider, const std::string& appId, AdListener listener) override {
        hub_.trace("ads.init", {{"provider", provider}, {"appId", appId}});
        listener_ = makeCallback(std::move(listener));
        // Set at once rather than when the "init" event arrives, so a load made right after init,
        // in the same update, is accepted.
        started_ = true;
        send({"init", "", false, ""});
        return handleOf(listener_);
    }

    void load(const std::string& kind, const std::string& unitId) override {
        hub_.trace("ads.load", {{"kind", kind}, {"unitId", unitId}});
        if (kind != "banner" && kind != "interstitial") {
            std::fprintf(stderr, "skelvane: ads: cannot load an ad of kind \"%s\"\n", kind.c_str());
            return;
        }
        if (!started_) {
            send({"failed", kind, true, "the network was not initialised"});
            return;
        }
        if (!fill_) {
            send({"failed", kind, true, "no fill"});
            return;
        }
        // The ad is ready when the game hears so, not before.
        hub_.post([this, kind] {
            (kind == "banner" ? bannerLoaded_ : interLoaded_) = true;
            deliver({"loaded", kind, false, ""});
        });
    }

    void show(const std::string& kind, AdShowParams params) override {
        bool shown = false;
        if (kind == "banner") {
            shown = bannerLoaded_;
            if (shown) showBanner(params.y);
        } else if (kind == "interstitial") {
            // A show refused because a card is still open keeps the load, so the same interstitial
            // can be shown after that card closes.
            shown = interLoaded_ && !card_.isOpen();
            if (shown) showInterstitial();
        } else {
            std::fprintf(stderr, "skelvane: ads: cannot show an ad of kind \"%s\"\n", kind.c_str());
        }
        nlohmann::json f{{"kind", kind}, {"shown", shown}};
        if (kind == "banner") f["y"] = params.y;
        hub_.trace("ads.show", std::move(f));
        if (shown) send({"displayed", kind, false, ""});
    }

    void hide() override {
        // The call is traced even with no banner up, but the "hidden" event is sent only when one
        // was removed. bannerLoaded_ stays true, so the banner can come back without a new load.
        hub_.trace("ads.hide", {{"wasVisible", bool(banner_)}});
        if (!banner_) return;
        banner_->removeSelf();
        banner_.reset();
        send({"hidden", "banner", false, ""});
    }

    bool isLoaded(const std::string& kind) const override {
        return kind == "banner" ? bannerLoaded_ : kind == "interstitial" ? interLoaded_ : false;
    }
    bool bannerVisible() const override { return bool(banner_); }
    bool interstitialVisible() const override { return card_.isOpen(); }

    void tick() override {
        // This override replaces CardPart's tick, so it has to tick the card itself or the card
        // would never close. The result is true only on the tick that closes it, which gives one
        // "closed" event per showing.
        if (card_.tick()) send({"closed", "interstitial", false, ""});
    }

private:
    void showBanner(double y) {
        // The old strip goes first, so showing a visible banner again moves it instead of stacking
        // a second one.
        if (banner_) banner_->removeSelf();
        banner_.reset();
        Group* overlay = hub_.overlay();
        if (!overlay) return;
        banner_ = newGroup(overlay);
        banner_->name = "banner";
        banner_->toBack();  // cards and dialogs stay above it
        // Shapes are placed by their centre, so half the height is added: y = 0 puts the centre at
        // 25 and the strip covers 0 to 50.
        auto strip = newRect(banner_.get(), Engine::kWidth / 2, y + kBannerHeight / 2, Engine::kWidth, kBannerHeight);
        strip->fill.color = {0.15, 0.15, 0.2, 1};
        auto label = newText(banner_.get(), "Advertisement", Engine::kWidth / 2, y + kBannerHeight / 2, 14, true);
        label->fill.color = {0.9, 0.9, 0.6, 1};
    }

    void showInterstitial() {
        interLoaded_ = false;  // used up
        card_.open({"Advertisement", "An interstitial advertisement.", {"Close"}, true});
    }

    void send(AdEvent e) {
        // The event is captured by value because the closure runs after send has returned.
        hub_.post([this, e] { deliver(e); });
    }
    void deliver(const AdEvent& e) {
        nlohmann::json f{{"phase", e.phase}, {"type", e.type}, {"isError", e.isError}};
        if (e.isError) f["response"] = e.response;
        hub_.trace("ads.event", std::move(f));
        if (listener_) listener_->call(e);
    }

    Hub& hub_;
    const bool fill_;
    bool started_ = false;
    bool bannerLoaded_ = false, interLoaded_ = false;
    // Null until init, so a failure reported before that is traced but reaches no callback.
    std::shared_ptr<Callback<AdListener>> listener_;
    std::shared_ptr<Group> banner_;
};

}  // namespace

std::unique_ptr<Part<Ads>> makeAds(Hub& hub) { return std::make_unique<AdsStandIn>(hub); }

}  // namespace eng
