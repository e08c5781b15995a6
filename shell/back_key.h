#pragma once
// The app's key listener: the back and menu keys are always consumed; only the back key's press
// runs `backFunc`. Every other key (the volume keys) is left to the system.
#include "shell/game.h"

namespace game {

bool onKeyEvent(Game& game, const eng::KeyEvent& event);

// Sets `backFunc` to action for as long as the scene that owns scope lives: once that scene is
// gone the slot's action does nothing, so the back key never reaches a removed scene.
void SetBackAction(Game& game, eng::Scope& scope, std::function<void()> action);

// Empties `backFunc` and registers onKeyEvent with the engine's input.
void InstallBackKey(Game& game);

}  // namespace game
