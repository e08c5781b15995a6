#pragma once
// What the rules of a rally touch, whichever side plays: the context, the ball, the camera, the
// hit look and the point in play. The hits of a steered side and the computer's return take it;
// the score display, the court's look, the tennis count and the sides themselves are not in it.
#include "court/ball.h"
#include "court/camera.h"
#include "court/court_context.h"
#include "court/hit_effects.h"
#include "court/point_in_play.h"

namespace court {

struct CourtPlay : CourtContext, CourtBall, CourtCamera, HitLook, PointInPlay {
    CourtPlay(game::Game& g, ControlType c) : CourtContext(g, c) {}
};

}  // namespace court
