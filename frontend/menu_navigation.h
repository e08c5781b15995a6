#pragma once
// The menu's slides between the home screen and its four panels, and the way out of the scene.
#include <string>

#include "frontend/menu_state.h"

namespace frontend {

// Hidden positions of every moving part, as at build.
void PlaceHidden(MenuState& m);

// Slides from home to a panel over 1000 ms. Runs only while `slideReady`, which then stays false
// for 1000 ms; returns whether it ran.
bool OpenPanel(MenuState& m, MenuScreen panel);

// Slides every panel away and the home screen back, whatever is sliding.
void ClosePanels(MenuState& m);

// The game-mode panel at once, without a slide (the menu opened straight on it).
void ShowGameModeAtOnce(MenuState& m);

// The back key: away from home (or while a slide still runs) it closes the panels with a click;
// on the settled home screen it asks whether to leave the game.
void MenuBackAction(MenuState& m);

// Every scene change of the menu: the carousel's per-frame listener goes first. Once only.
void LeaveMenu(MenuState& m, const std::string& scene);

}  // namespace frontend
