#pragma once
// The settings panel: a grid of icon buttons that change the stored settings at once, start the
// practice course and open the more-games page, the store page and the maker's social pages.
#include "frontend/menu_state.h"

namespace frontend {

void BuildSettingsPanel(MenuState& m);

// Every text that follows the language takes the current one.
void RelabelMenu(MenuState& m);

}  // namespace frontend
