/*
 * Takes the match length from the box through the shared settings reader.
 */
#include "shell/games_to_win.h"

#include "shell/stored_settings.h"

namespace game {

int GamesToWin(const eng::Box& scores) { return StoredWhole(scores, "Roundtime"); }

}  // namespace game
