#pragma once
// What every court scene holds: the context every rule uses, the records of the ball, the score
// display, the camera, the hit look and the court's look, the bottom side and the point in play. A
// scene's own state derives from it and adds its own fields (the top side among them); the struct
// lives exactly as long as the scene.
#include <array>
#include <memory>
#include <vector>

#include "court/ball.h"
#include "court/camera.h"
#include "court/court_context.h"
#include "court/court_look.h"
#include "court/hit_effects.h"
#include "court/scoreboard.h"
#include "court/side.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "shell/game.h"

namespace court {

struct CourtState : CourtContext, CourtBall, ScoreDisplay, CourtCamera, HitLook, CourtLook {
    CourtState(game::Game& g, ControlType c) : CourtContext(g, c) {}
    virtual ~CourtState() = default;

    // The point in play.
    int Server = 1;
    // The next contact of the bottom side (ReturnOfServe) or of a steered top side (FirstHit2) is a
    // return of serve.
    bool ReturnOfServe = false, FirstHit2 = false, PlayEnabled = false;
    std::array<int, 3> Points{0, 0, 0};  // [1] bottom side, [2] top side

    // Listeners the scene's end removes.
    eng::Handle frameListener, touchListener, collisionListener;
    bool ended = false;  // the scene's end has run

    // The tennis count.
    bool DeucePhase = false, GameDecided = false;
    // Which of the umpire's call sets speaks for the top side: 3 the computer, 2 a second player.
    int TopCallSet = 3;

    // The bottom side.
    Side Bottom;

    // The hitting body of each side: [1] the bottom's racket zone, [2] what the scene put at the top.
    // Their `AllowHit` says who may hit next.
    std::array<eng::ObjectPtr, 3> Hitters;
    bool AllowHit(int side) const;
    void SetAllowHit(int side, bool on);

    // Point end.
    bool MoveToStartPosition = false;
};

}  // namespace court
