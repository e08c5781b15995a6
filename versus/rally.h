#pragma once
// Between hits: the ball's contacts, the end of a point and the serve by the player who lost it.
#include "engine/physics.h"
#include "versus/versus_state.h"

namespace versus {

// The pop-up images of player 2's scores.
void BuildVersusScorePopup(VersusState& s);

// The scene's collision listener: the ball with either racket zone, a wall or a point zone.
void OnCollision(VersusState& s, const eng::CollisionEvent& e);

// The ball reached a point zone: side w (1 bottom, 2 top) wins the point.
void EndPoint(VersusState& s, int w);

// 1000 ms after a point: the loser serves.
void ServeToOpponent(VersusState& s);  // after a point of player 1
void ServeToPlayer(VersusState& s);    // after a point of player 2
// Once the ball has grown back in: play goes on.
void ResumeAfterPoint(VersusState& s);

}  // namespace versus
