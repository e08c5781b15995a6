/*
 * Computes poses for CourtGroup and applies them at once or as a tween; scale 0.8, for example,
 * puts the group at (32, 48).
 */
#include "court/camera.h"

namespace court {

eng::TweenParams CameraPose(double scale, double rotation, double timeMs) {
    eng::TweenParams p;
    p.x = 160 * (1 - scale);
    p.y = 240 * (1 - scale);
    p.xScale = scale;
    p.yScale = scale;
    p.rotation = rotation;
    p.time = timeMs;
    return p;
}

void SetCamera(CourtContext& c, double scale, double rotation) {
    const eng::TweenParams p = CameraPose(scale, rotation, 0);
    c.CourtGroup->x = *p.x;
    c.CourtGroup->y = *p.y;
    c.CourtGroup->xScale = c.CourtGroup->yScale = scale;
    c.CourtGroup->rotation = rotation;
}

void MoveCamera(CourtContext& c, CourtCamera& cam, eng::TweenParams pose) {
    // Cancelled first, so that two moves do not pull CourtGroup at the same time.
    cam.CameraTweens[1].cancel();
    cam.CameraTweens[1] = c.tween(c.CourtGroup, std::move(pose));
}

}  // namespace court
