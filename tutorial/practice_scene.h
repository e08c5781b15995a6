#pragma once
// The practice course scenes "gametutorial" (release swing) and "gametutorialx" (contact hit): the
// court with one player at the bottom and the computer at the top, driven by the course.
#include <memory>

#include "engine/scene.h"
#include "shell/game.h"
#include "tutorial/practice_state.h"

namespace tutorial {

std::unique_ptr<eng::Scene> makePracticeScene(game::Game& game, bool contactHit);

// The running course's state, or null when the scene is another one (tests and tools).
PracticeState* PracticeStateOf(eng::Scene* scene);

// The per-frame and collision listeners.
void OnFrame(PracticeState& s);
void OnCollision(PracticeState& s, const eng::CollisionEvent& e);

}  // namespace tutorial
