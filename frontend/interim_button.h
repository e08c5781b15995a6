/*
 * Gives a display object the behaviour of a button: it shrinks while held, follows its touch by
 * focus, and runs the action only when the finger lifts inside its box.
 */
#pragma once
// Interim: the button behaviour until the shared one lands in shell/.
#include <cmath>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "shell/game.h"
#include "shell/voices.h"

namespace game {

// The half sizes are measured from the button's origin in content coordinates, edges included, so
// the defaults accept a box of 60 by 60.
struct ButtonSpec {
    double halfWidth = 30, halfHeight = 30;
    int channel = 2;
    bool soundOn = true;
    std::function<void(bool)> onHeld;  // pressed inside / not
};

inline void AttachButton(Game& game, eng::Scope& scope, const std::shared_ptr<eng::DisplayObject>& button,
                         ButtonSpec spec, std::function<void()> action) {
    std::weak_ptr<eng::DisplayObject> weak = button;
    scope.add(button->addTouchListener([&game, weak, spec, action](const eng::TouchEvent& e) {
        auto b = weak.lock();
        if (!b) return false;
        const eng::Point c = b->localToContent(0, 0);
        const bool inside = std::fabs(e.x - c.x) <= spec.halfWidth && std::fabs(e.y - c.y) <= spec.halfHeight;
        auto held = [&](bool h) {
            // copysign keeps a mirrored button mirrored: an xScale of -1 becomes -0.9, not 0.9.
            b->xScale = std::copysign(h ? 0.9 : 1.0, b->xScale);
            b->yScale = h ? 0.9 : 1.0;
            if (spec.onHeld) spec.onHeld(h);
        };
        switch (e.phase) {
            case eng::TouchPhase::Began:
                held(true);
                // With the focus, moves outside the button still arrive here, so it can grow back
                // when the finger leaves and shrink again on its return.
                game.engine.input.setFocus(b, e.id);
                break;
            case eng::TouchPhase::Moved:
                held(inside);
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Cancelled:
                // Focus and scale are restored before the action runs. A cancelled touch gets the
                // same cleanup but no action.
                game.engine.input.clearFocus(e.id);
                held(false);
                if (inside && e.phase == eng::TouchPhase::Ended) {
                    PlayEffect(game, spec.soundOn, game.sounds.buttonSound, spec.channel);
                    action();
                }
                break;
        }
        return true;
    }));
}

}  // namespace game
