/*
 * Frames the court by moving, scaling and turning CourtGroup, either at once or through a tween.
 */
#include "court/camera.h"

#include "court/court_state.h"

namespace court {

eng::TweenParams CameraPose(double scale, double rotation, double timeMs) {
    eng::TweenParams p;
    // At scale 0.8 the group stands at (32, 48), and 32 + 160 * 0.8 is 160 again.
    p.x = 160 * (1 - scale);
    p.y = 240 * (1 - scale);
    p.xScale = scale;
    p.yScale = scale;
    p.rotation = rotation;
    p.time = timeMs;
    return p;
}

void SetCamera(CourtState& s, double scale, double rotation) {
    const eng::TweenParams p = CameraPose(scale, rotation, 0);
    s.CourtGroup->x = *p.x;
    s.CourtGroup->y = *p.y;
    s.CourtGroup->xScale = s.CourtGroup->yScale = scale;
    s.CourtGroup->rotation = rotation;
}

void MoveCamera(CourtState& s, eng::TweenParams pose) {
    // Without this the old move and the new one would both drive CourtGroup.
    s.CameraTweens[1].cancel();
    s.CameraTweens[1] = s.tween(s.CourtGroup, std::move(pose));
}

}  // namespace court
