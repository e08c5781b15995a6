/*
 * Records a finished arcade ladder in the scores box, then reports it to the game services when
 * they are connected.
 */
#include "frontend/arcade_completion.h"

#include <string>

#include "engine/services.h"
#include "shell/build_settings.h"
#include "shell/roster.h"

namespace frontend {

void CompleteArcade(game::Game& game, int boss) {
    eng::Box& box = game.scores();
    box.store("Character" + std::to_string(boss), true);
    box.store("Character", static_cast<double>(boss));
    box.save();

    eng::GameServices& services = game.engine.services->gameServices();
    // The unlock is stored before this test, so playing offline costs only the achievements.
    if (!services.isConnected()) return;
    // The flags are read back after the store above, so the boss just won counts too.
    bool all = true;
    for (int n = 1; n <= game::kCharacterCount; ++n)
        all = all && eng::asBool(box.retrieve("Character" + std::to_string(n)));
    services.unlockAchievement(game::settings::AchCharacterUnlocked);
    services.unlockAchievement(game::settings::AchSpecialUnlocked);
    if (all) services.unlockAchievement(game::settings::AchAllUnlocked);
    services.unlockAchievement(game::settings::AchArcadeComplete);
}

}  // namespace frontend
