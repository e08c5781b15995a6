/*
 * Runs the celebration with two repeating timers, one for each effect, and shows or hides their
 * sparks through the alpha of the shared layer.
 */
#include "shell/match_fireworks.h"

#include "engine/services.h"
#include "shell/fireworks.h"
#include "shell/voices.h"

namespace game {

FireworksTimers StartFireworks(Game& game, bool soundOn, int channel) {
    eng::Engine& e = game.engine;
    if (e.services) e.services->system().setIdleTimer(true);
    // StopFireworks leaves the layer at alpha 0, so each start has to show it again.
    if (game.levelGroup) game.levelGroup->alpha = 1;
    FireworksTimers t;
    // Thirty launches 200 ms apart last about six seconds unless StopFireworks cancels them.
    t[0] = e.timers.performWithDelay(
        200, [&game](const eng::TimerEvent&) { ShootFirework(game); }, 30);
    t[1] = e.timers.performWithDelay(
        200, [&game](const eng::TimerEvent&) { StartSprayer(game); }, 30);
    PlayEffect(game, soundOn, game.sounds.fireworksSound, channel);
    return t;
}

void StopFireworks(Game& game, FireworksTimers& timers) {
    for (auto& h : timers) h.cancel();
    if (game.levelGroup) game.levelGroup->alpha = 0;
}

}  // namespace game
