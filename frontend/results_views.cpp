// How a finished match shows: the champion's cup, the knock-out view with its rematch offer, the
// win and lose poses and the fireworks.
#include "engine/services.h"
#include "frontend/results_parts.h"
#include "shell/localized_image.h"
#include "shell/match_fireworks.h"

namespace frontend {

namespace {

void cupStep(ResultsState& s, bool up) {
    eng::TweenParams p;
    p.time = 225;
    p.rotation = up ? 5 : 15;
    p.y = up ? 210 : 220;
    p.onComplete = [&s, up] { cupStep(s, !up); };
    s.cupBounce = s.tween(s.Cup, std::move(p));
}

void pose(const std::array<std::shared_ptr<eng::Sprite>, 2>& pair, const char* sequence) {
    for (const auto& sp : pair) {
        sp->setSequence(sequence);
        sp->play();
    }
}

void placeX(const std::array<std::shared_ptr<eng::Sprite>, 2>& pair, double x) {
    for (const auto& sp : pair) sp->x = x;
}

}  // namespace

void UnlockAchievementIfConnected(ResultsState& s, const char* id) {
    if (!s.engine.services) return;
    auto& client = s.engine.services->gameServices();
    if (client.isConnected()) client.unlockAchievement(id);
}

void ChampionView(ResultsState& s) {
    s.GiftCountdownText->alpha = 0;
    for (const auto& sp : s.OppSprites) sp->alpha = 0;
    s.PlayerSprites[1]->x = 145;
    s.PlayerSprites[0]->x = 150;
    ShowMatchLine(s, Tr(s, "SkelvaneChamp") + " 200 x");
    // Drawn over the tally lines, under the games digits and the buttons that follow.
    s.Cup = eng::newImage(s.Screen.get(), "images/cup.png", 200, 220, 100, 120);
    s.Cup->name = "Cup";
    s.Cup->rotation = 15;
    UnlockAchievementIfConnected(s, game::settings::AchTournamentWon);
    cupStep(s, true);
}

void KnockOutView(ResultsState& s) {
    placeX(s.PlayerSprites, -10000);
    placeX(s.OppSprites, 100000);
    s.ReplayButton->alpha = 1;
    Wobble(s, s.ReplayButton);
    s.replayWobble = s.every(1500, 0, [&s] { Wobble(s, s.ReplayButton); });
    const bool arcade = s.GameType == "Arcade";
    s.KnockOutText =
        game::NewEmbossedText(s.Screen.get(), Tr(s, arcade ? "GameOver" : "KnockedOut") + "\n" + Tr(s, "Rematch"), 215,
                              215, 10, 200, eng::Align::Left);
    s.KnockOutText->name = "KnockOutText";
    // White over the bright bar and the pale stripe behind it reads only with a dark rim.
    s.KnockOutText->outlineAlpha = 0.9;
    s.RewardsAllowed = false;
    s.ShareOrEarn = 1;
    s.GiftCountdownText->alpha = 0;
    // The button leads back to the mode: the bracket, or the menu after the arcade.
    s.ContinueButton->path = s.ContinueButton->fill.image =
        game::LocalizedImage(s.scores(), arcade ? "butcontinue4.png" : "butcontinue3.png");
}

void PlayOutcomePoses(ResultsState& s) {
    if (s.outcome.won) {
        pose(s.PlayerSprites, "win");
        pose(s.OppSprites, "lose");
    } else if (s.outcome.lost) {
        pose(s.PlayerSprites, "lose");
        pose(s.OppSprites, "win");
    }
}

void StartResultsFireworks(ResultsState& s) {
    s.engine.audio->setVolume(15, 1);
    s.fireworksTimers = game::StartFireworks(s.game, s.SoundOn, 15);
    for (const auto& h : s.fireworksTimers) s.live.add(h);
}

}  // namespace frontend
