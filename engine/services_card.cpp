// The modal card the stand-ins draw: interstitials, videos, alerts, the game-services screens and
// the share sheet all look alike, a panel over a dimmed screen that swallows every touch.
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/services_internal.h"

namespace eng {

// Builds the card as one group of shapes in the overlay and removes that group when the card is
// destroyed. Without an overlay nothing is drawn, and group_ and body_ stay null, which the
// destructor and setBody allow for. ClosingCard holds one such card and splits closing in two: a
// button only sets a flag, and the next tick destroys the card.
Card::Card(Hub& hub, Spec spec, std::function<void(int)> onButton) {
    Group* overlay = hub.overlay();
    if (!overlay) return;
    group_ = newGroup(overlay);
    group_->name = "card";
    const double W = Engine::kWidth, H = Engine::kHeight;

    auto dim = newRect(group_.get(), W / 2, H / 2, W, H);
    dim->fill.color = {0, 0, 0, spec.fullScreen ? 0.92 : 0.55};
    dim->addTouchListener([](const TouchEvent&) { return true; });
    dim->addTapListener([](const TapEvent&) { return true; });

    const double pw = spec.fullScreen ? W - 20 : 260;
    const double ph = spec.fullScreen ? H - 40 : 170;
    const double top = H / 2 - ph / 2;
    auto panel = newRoundedRect(group_.get(), W / 2, H / 2, pw, ph, 10);
    panel->fill.color = {0.95, 0.95, 0.95, 1};
    panel->strokeColor = {0.3, 0.3, 0.3, 1};
    panel->strokeWidth = 2;

    auto title = newText(group_.get(), spec.title, W / 2, top + 24, 16, true, pw - 20);
    title->fill.color = {0.1, 0.1, 0.1, 1};
    body_ = newText(group_.get(), spec.body, W / 2, top + (spec.fullScreen ? ph / 2 : 72), 13, false, pw - 24);
    body_->fill.color = {0.2, 0.2, 0.2, 1};

    // The width below is divided by the number of buttons, so there must be at least one.
    if (spec.buttons.empty()) spec.buttons.push_back("OK");
    const int n = int(spec.buttons.size());
    const double gap = 8, bh = 34;
    // Buttons share the panel width less 10 at each side and the gaps. Two buttons on a 260 panel
    // get (260 - 20 - 8) / 2 = 116 each, with centres 68 and 192 from the panel's left edge.
    const double bw = (pw - 20 - gap * (n - 1)) / n;
    const double by = top + ph - bh / 2 - 10;
    for (int i = 0; i < n; ++i) {
        const double bx = W / 2 - pw / 2 + 10 + bw / 2 + i * (bw + gap);
        auto button = newRoundedRect(group_.get(), bx, by, bw, bh, 6);
        button->name = "card.button" + std::to_string(i + 1);
        button->fill.color = {0.2, 0.45, 0.85, 1};
        auto label = newText(group_.get(), spec.buttons[i], bx, by, 14, true);
        label->fill.color = {1, 1, 1, 1};
        button->addTouchListener([onButton, i](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended && onButton) onButton(i + 1);
            return true;
        });
    }
}

Card::~Card() {
    if (group_) group_->removeSelf();
}

void Card::setBody(const std::string& text) {
    // The video countdown calls this on every tick while its text changes about once a second, so
    // equal text is skipped.
    if (body_ && body_->text() != text) body_->setText(text);
}

void ClosingCard::open(Card::Spec spec) {
    // The back key may have left a request while no card was open; without this reset the new card
    // would close at its first tick.
    closeRequested_ = false;
    autoCloseAt_ = hub_.now() + kHeadlessCardMs;
    card_.emplace(hub_, std::move(spec), [this](int) { closeRequested_ = true; });
}

bool ClosingCard::tick() {
    if (!card_ || !(closeRequested_ || (hub_.headless() && hub_.now() >= autoCloseAt_))) return false;
    card_.reset();
    closeRequested_ = false;
    return true;
}

}  // namespace eng
