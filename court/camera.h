#pragma once
// The camera is CourtGroup's position, scale and rotation. Every pose keeps the middle of the net
// line on the screen point (160, 240): scale s stands at (160 (1 - s), 240 (1 - s)).
#include <array>

#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

// The camera's moves in progress.
struct CourtCamera {
    std::array<eng::Handle, 3> CameraTweens;  // [1] current camera move, [2] the intro's last zoom
};

// The tween of CourtGroup to a pose.
eng::TweenParams CameraPose(double scale, double rotation, double timeMs);
// The camera at a pose at once.
void SetCamera(CourtContext& c, double scale, double rotation = 0);
// The current camera move (`CameraTweens`[1]) replaced by a move to this pose.
void MoveCamera(CourtContext& c, CourtCamera& cam, eng::TweenParams pose);

}  // namespace court
