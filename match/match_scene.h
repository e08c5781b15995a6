#pragma once
// The single-player match scene: one tennis game against the computer, in either control type.
// This file holds the frame: the build order, the camera, the intro, the per-frame blocks and the
// teardown at the game's end.
#include <memory>

#include "engine/scene.h"
#include "match/match_state.h"
#include "shell/game.h"

namespace match {

// "game" (contactHit false, the release swing) and "gamex" (contactHit true).
std::unique_ptr<eng::Scene> makeMatchScene(game::Game& game, bool contactHit);

// The state of a running match scene, or null when scene is not one (for tests and benchmarks).
MatchState* MatchStateOf(eng::Scene* scene);


// Whistle on channel 2 while sound is on.
void PlayWhistle(MatchState& s);

// Stops the scene (listeners, stored timers and transitions) and leaves 1500 ms later. Once only.
void EndGame(MatchState& s);

// The intro chain, each step starting the next.
void AnnounceRound(MatchState& s);
void ZoomToPlay(MatchState& s);
void StartPlay(MatchState& s);

// One run of the per-frame listener: the steps in their fixed order.
void OnFrame(MatchState& s);

// The scene's collision routing: the ball's contacts with power-ups, the player's racket zone,
// the computer, the walls and the two point zones.
void OnCollision(MatchState& s, const eng::CollisionEvent& e);

}  // namespace match
