#pragma once
// The camera is CourtGroup's position, scale and rotation. Every pose keeps the middle of the net
// line on the screen point (160, 240): scale s stands at (160 (1 - s), 240 (1 - s)).
#include "engine/engine.h"

namespace court {

struct CourtState;

// The tween of CourtGroup to a pose.
eng::TweenParams CameraPose(double scale, double rotation, double timeMs);

// The camera at a pose at once.
void SetCamera(CourtState& s, double scale, double rotation = 0);

// The current camera move (`CameraTweens`[1]) replaced by a move to this pose.
void MoveCamera(CourtState& s, eng::TweenParams pose);

}  // namespace court
