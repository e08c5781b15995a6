#pragma once
// The two-player match scene: one tennis game between two players on one device, "game2" (the
// release swing) or "game2x" (the contact hit). This file holds the frame: the build order, the
// intro, the per-frame steps and the end of the game with the hand-over to "continue2".
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"
#include "versus/versus_state.h"

namespace versus {

std::unique_ptr<eng::Scene> makeVersusScene(game::Game& game, bool contactHit);

// The state of a running two-player scene, or null when scene is not one (for tests).
VersusState* VersusStateOf(eng::Scene* scene);

// The intro chain, started 1500 ms after the start button's release (first game) or the build.
void StartIntro(VersusState& s);
void AnnounceRound(VersusState& s);
void ZoomToPlay(VersusState& s);
void StartPlay(VersusState& s);

// Registers OnFrame; the first game does it at the start button's release.
void StartFrames(VersusState& s);
void OnFrame(VersusState& s);

// Stops the scene's listeners, stored timers and transitions; "continue2" follows 1500 ms later.
void EndGame2(VersusState& s);

}  // namespace versus
