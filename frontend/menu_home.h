#pragma once
// The home screen (title, the dancing preview of the player's character, Play), the game-mode
// panel with its four mode buttons, and the bottom bar that opens the other panels.
#include "frontend/menu_state.h"

namespace frontend {

// Every layer of the scene in drawing order: the background, both overlays, the panels' groups,
// the coin display, the bottom bar's image, the settings panel's group, the Back button, the
// home screen with its title, and the bottom bar's group.
void BuildLayers(MenuState& m);
void BuildGameModeTitle(MenuState& m);
// The title in the current language, made smaller where it would not fit on one line.
void FitGameModeTitle(MenuState& m);
void BuildPlayButton(MenuState& m);
void BuildModeButtons(MenuState& m);
void BuildBottomBar(MenuState& m);
void AttachBackButton(MenuState& m);

// The preview shows character n (both sprites built again).
void RebuildHomePreview(MenuState& m, int character);

// The coin display shows the stored `Coins`.
void ShowCoins(MenuState& m);

}  // namespace frontend
