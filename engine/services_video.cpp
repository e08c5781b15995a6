// The rewarded-video network. A video is a card with a countdown: watched to the end it reports a
// completed view, closed early a skipped one. video=skip closes it early by itself, video=fail
// refuses to start; in headless runs the card also answers by itself on the virtual clock.
#include <cmath>
#include <optional>

#include "engine/services_internal.h"

namespace eng {

namespace {

constexpr double kVideoMs = 5000;         // a whole video in the window
constexpr double kHeadlessVideoMs = 2000;  // and in headless runs
constexpr double kSkipAfterMs = 500;       // video=skip: closed this long after it started

class VideoStandIn final : public Part<RewardedVideo> {
public:
    explicit VideoStandIn(Hub& hub) : hub_(hub), mode_(hub.option("video", "complete")) {}

    Handle init(const std::string& appId, VideoListener listener) override {
        hub_.trace("video.init", {{"appId", appId}});
        listener_ = makeCallback(std::move(listener));
        return handleOf(listener_);
    }

    void show() override {
        const bool fail = mode_ == "fail";
        hub_.trace("video.show", {{"shown", !fail && !card_}});
        if (card_) return;
        if (fail) {
            send({"adStart", true, false, "no video available"});
            return;
        }
        started_ = hub_.now();
        length_ = hub_.headless() ? kHeadlessVideoMs : kVideoMs;
        closeEarly_ = false;
        card_.emplace(hub_, Card::Spec{"Video", countdown(length_), {"Close"}, true},
                      [this](int) { closeEarly_ = true; });
        send({"adStart", false, false, ""});
    }

    bool isAdAvailable() const override { return mode_ != "fail"; }
    bool visible() const override { return bool(card_); }

    void tick() override {
        if (!card_) return;
        const double elapsed = hub_.now() - started_;
        if (elapsed >= length_) return finish(true);
        if (closeEarly_ || (mode_ == "skip" && elapsed >= kSkipAfterMs)) return finish(false);
        card_->setBody(countdown(length_ - elapsed));
    }
    bool modal() const override { return bool(card_); }
    bool back() override { return true; }  // the back key is disabled while a video plays

private:
    static std::string countdown(double ms) {
        return "Your reward in " + std::to_string(int(std::ceil(ms / 1000))) + " s";
    }
    void finish(bool completed) {
        card_.reset();
        send({"adView", false, completed, ""});
        send({"adEnd", false, false, ""});
    }
    void send(VideoEvent e) {
        hub_.post([this, e] {
            TraceFields f{{"type", e.type}, {"isError", e.isError}};
            if (e.type == "adView") f.push_back({"completed", e.completed});
            if (e.isError) f.push_back({"response", e.response});
            hub_.trace("video.event", f);
            if (listener_) listener_->call(e);
        });
    }

    Hub& hub_;
    const std::string mode_;
    std::shared_ptr<Callback<VideoListener>> listener_;
    std::optional<Card> card_;
    double started_ = 0, length_ = 0;
    bool closeEarly_ = false;
};

}  // namespace

std::unique_ptr<Part<RewardedVideo>> makeVideo(Hub& hub) { return std::make_unique<VideoStandIn>(hub); }

}  // namespace eng
