#pragma once
// The buttons of the arcade and tournament screens: the shared press look, clicking on channel 4.
#include "shell/button.h"

namespace frontend {

inline game::ButtonOptions clickOn4(double halfWidth, double halfHeight) {
    game::ButtonOptions o;
    o.halfWidth = halfWidth;
    o.halfHeight = halfHeight;
    o.clickChannel = 4;
    return o;
}

}  // namespace frontend
