/*
 * Turns a display object into a button through a single touch listener. A touch that begins on it
 * is recorded by id, shrinks the button and takes the focus; later events with that id move the
 * press in and out of the hit box or end it. One ButtonState, shared through the listener, carries
 * the press from event to event.
 */
#include "shell/button.h"

#include <cmath>

#include "engine/engine.h"
#include "shell/voices.h"

namespace game {

bool InsideHitBox(const eng::DisplayObject& object, double halfWidth, double halfHeight, double x, double y) {
    const eng::Point centre = object.localToContent(0, 0);
    return std::abs(x - centre.x) < halfWidth && std::abs(y - centre.y) < halfHeight;
}

namespace {

struct ButtonState {
    int touch = 0;  // the id of the touch holding the button, 0 when none
    bool held = false;
};

}  // namespace

eng::Handle AttachButton(Game& game, const std::shared_ptr<eng::DisplayObject>& button, ButtonOptions options,
                         std::function<void()> action) {
    auto state = std::make_shared<ButtonState>();
    std::weak_ptr<eng::DisplayObject> weak = button;
    return button->addTouchListener([&game, weak, state, options = std::move(options),
                                     action = std::move(action)](const eng::TouchEvent& e) {
        // The listener holds the button weakly, so the button is not kept alive by its own
        // listener.
        auto self = weak.lock();
        if (!self) return false;
        auto setHeld = [&](bool held) {
            const double scale = held ? 0.9 : 1.0;
            self->xScale = self->yScale = scale;
            for (const auto& o : options.alsoScaled) o->xScale = o->yScale = scale;
            // onHeld hears of changes only: state->held still has the old value here, so a finger
            // moving about inside the box reports nothing new.
            if (held != state->held && options.onHeld) options.onHeld(held);
            state->held = held;
        };
        auto enabled = [&] { return !options.enabled || options.enabled(); };
        auto& input = game.engine.input;

        if (e.phase == eng::TouchPhase::Began) {
            // One finger at a time; a press while disabled goes to whatever lies below.
            if (state->touch || !enabled()) return false;
            state->touch = e.id;
            setHeld(true);
            input.setFocus(self, e.id);
            return true;
        }
        // Only the touch that pressed the button moves or releases it.
        if (e.id != state->touch) return false;
        // The box is measured from the button's origin, so the 0.9 shrink does not narrow it. With
        // halfWidth 30 and the centre at x = 100, 129 is inside and 130 is outside.
        const bool inside = InsideHitBox(*self, options.halfWidth, options.halfHeight, e.x, e.y);
        if (e.phase == eng::TouchPhase::Moved) {
            setHeld(inside);
            if (inside) input.setFocus(self, e.id);
            return true;
        }
        // The press is undone before the outcome is decided, so a cancelled touch or a release
        // outside also leaves the button ready for the next press.
        state->touch = 0;
        input.clearFocus(e.id);
        setHeld(false);
        // enabled is asked again because its answer may have changed since the press; the touch
        // still counts as handled.
        if (e.phase != eng::TouchPhase::Ended || !inside || !enabled()) return true;
        if (options.clickChannel > 0)
            PlayEffect(game, eng::asBool(game.scores().retrieve("SoundOn")), game.sounds.buttonSound,
                       options.clickChannel);
        if (action) action();
        return true;
    });
}

}  // namespace game
