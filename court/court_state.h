#pragma once
// What every court scene holds: the records of a rally (the context, the ball, the camera, the hit
// look and the point in play), the score display, the court's look, the tennis count and the bottom
// side. A scene's own state derives from it and adds its own fields (the top side among them); the
// struct lives exactly as long as the scene.
#include "court/court_look.h"
#include "court/court_play.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "court/tennis_count.h"
#include "shell/game.h"

namespace court {

struct CourtState : CourtPlay, ScoreDisplay, CourtLook, TennisCount {
    CourtState(game::Game& g, ControlType c) : CourtPlay(g, c) {}
    virtual ~CourtState() = default;

    // The bottom side.
    Side Bottom;
};

}  // namespace court
