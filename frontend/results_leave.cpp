// The way off the results screen: the continue button leads to the next game or, once the match is
// over, back to the mode; LeaveResults stops everything the screen started before it goes.
#include "frontend/results_parts.h"
#include "shell/button.h"
#include "shell/localized_image.h"
#include "shell/match_fireworks.h"
#include "shell/mode_start.h"
#include "shell/scene_registry.h"

namespace frontend {

std::string NextSceneAfterResults(ResultsState& s) {
    const ResultsOutcome& o = s.outcome;
    if (!o.over) return game::CourtScene(s.game, "game");
    if (s.GameType == "Tournament") return "tournament";
    if (s.GameType == "Arcade" && o.won) return "arcade";
    return "menu";
}

void BuildContinueButton(ResultsState& s) {
    s.ContinueButton =
        eng::newImage(s.Screen.get(), game::LocalizedImage(s.scores(), "butcontinue.png"), 200, 475, 200, 50);
    s.ContinueButton->name = "ContinueButton";
    game::ButtonOptions box;
    box.halfWidth = 100;
    box.halfHeight = 30;
    s.live.add(game::AttachButton(s.game, s.ContinueButton, box, [&s] {
        if (s.left) return;
        LeaveResults(s);
        // The music goes on into the next game of the match, and ends with the match.
        if (s.outcome.over) s.engine.audio->stop(1);
        const std::string next = NextSceneAfterResults(s);
        s.engine.trace.emit("results.leave", {{"next", next}, {"coins", s.storedCoins()}});
        game::EnterScene(s.game, s.sceneScope, next);
    }));
}

void LeaveResults(ResultsState& s) {
    if (s.left) return;
    s.left = true;
    eng::Audio& audio = *s.engine.audio;
    for (int ch : {10, 11, 15}) audio.stop(ch);
    s.unlockAllowTap = false;
    game::StopFireworks(s.game, s.fireworksTimers);
    for (auto& h : s.countUpTimers) h.cancel();
    s.cupBounce.cancel();
    // The countdown, the wobbles, the bursts, the star flights, the music restart and the listeners;
    // the burst coins stay where they are and go with the screen.
    s.live.cancelAll();
    // An unlock being opened is paid for now, before the next scene reads the store.
    FinishOpeningUnlock(s);
}

}  // namespace frontend
