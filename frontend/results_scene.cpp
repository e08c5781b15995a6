// The results screen, built in one go: the backdrop, the board with both characters, the coin tally
// credited at once and counted up, the outcome of a finished match, the rewards and the way on.
#include "frontend/results_scene.h"

#include "engine/services.h"
#include "frontend/results_parts.h"
#include "shell/advertising.h"
#include "shell/games_to_win.h"
#include "shell/roster.h"
#include "shell/stored_settings.h"
#include "shell/translations.h"
#include "shell/voices.h"

namespace frontend {

eng::Handle ResultsState::every(double ms, int times, std::function<void()> fn) {
    return live.add(engine.timers.performWithDelay(
        ms, [f = std::move(fn)](const eng::TimerEvent&) { f(); }, times));
}

void ResultsState::playEffect(const eng::Sound& sound, int channel, int loops) {
    game::PlayEffect(game, SoundOn, sound, channel, loops);
}

int ResultsState::storedCoins() { return game::StoredWhole(scores(), "Coins"); }

// Writes the whole balance, not a difference, so a caller adds to storedCoins() first. Saving at
// once keeps the coins even if the screen ends right after.
void ResultsState::setCoins(int coins) {
    scores().store("Coins", static_cast<double>(coins));
    scores().save();
}

std::string Tr(ResultsState& s, const std::string& tag) { return game::GetTranslation(s.LanguageCode, tag); }

namespace {

// A stored number of zero or less gives the fallback: 0 for `opCharacter` becomes 2, while 7 stays
// 7.
int storedCharacter(const eng::Box& box, const std::string& key, int fallback) {
    const int n = game::StoredWhole(box, key);
    return n > 0 ? n : fallback;
}

void readSettings(ResultsState& s) {
    auto& box = s.scores();
    s.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    s.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    s.ShowAds = eng::asBool(box.retrieve("ShowAds"));
    s.Difficulty = game::StoredWhole(box, "Difficulty");
    s.GamesToWin = game::GamesToWin(box);
    s.CharacterPlay = storedCharacter(box, "CharacterPlay", 1);
    s.opCharacter = storedCharacter(box, "opCharacter", 2);
    s.LanguageCode = game::LanguageCode(game::StoredWhole(box, "Language"));
    s.Court = game::StoredWhole(box, "Court");  // none yet: the style table falls back to the first
    s.GameScore = game::StoredWhole(box, "GameScore");
    s.GameType = eng::asText(box.retrieve("GameType"));
    s.Tournament = game::StoredInRange(box, "Tournament");
    // Comes last because it needs GamesToWin, GameType and Tournament from the lines above. The
    // two scores come from the running game, not from the box.
    s.outcome = ClassifyOutcome(s.game.PlayerOne, s.game.PlayerTwo, s.GamesToWin, s.GameType, s.Tournament);
}

// Needs the final Tally, match bonus included, and must run once per visit because it adds to the
// balance. A tally of 37 pays 74 at difficulty 3, 37 at 2 and nothing at 1.
void creditAward(ResultsState& s) {
    s.CoinAward = s.Tally * DifficultyMultiplier(s.Difficulty);
    // Credited before anything is counted on screen, so leaving early loses nothing.
    s.setCoins(s.storedCoins() + s.CoinAward);
}

// The new count is saved before any achievement is asked for. The tests are thresholds rather than
// equalities, so the tenth win asks for the 5 and the 10 again; a request skipped while
// disconnected is thus made up by a later win.
void countMatchWon(ResultsState& s) {
    auto& box = s.scores();
    const double won = game::StoredInRange(box, "MatchesWon") + 1;
    box.store("MatchesWon", won);
    box.save();
    UnlockAchievementIfConnected(s, game::settings::AchMatchWon);
    if (s.Difficulty == 3) UnlockAchievementIfConnected(s, game::settings::AchHardMatchWon);
    if (won > 4) UnlockAchievementIfConnected(s, game::settings::AchMatchesWon5);
    if (won > 9) UnlockAchievementIfConnected(s, game::settings::AchMatchesWon10);
    if (won > 19) UnlockAchievementIfConnected(s, game::settings::AchMatchesWon20);
    if (won > 49) UnlockAchievementIfConnected(s, game::settings::AchMatchesWon50);
}

// The random draw is made only once both flags allow an ad; one result in four then shows it.
void maybeShowInterstitial(ResultsState& s) {
    if (!eng::asBool(s.scores().retrieve("ShowAds")) || !s.game.ShowInter) return;
    if (s.engine.random.between(1, 4) == 1) game::showAd(s.game, "interstitial");
}

// The state is made in create() rather than in the constructor and belongs to the scene, so the
// callbacks below can hold a plain reference to it.
class ResultsScene : public eng::Scene {
public:
    explicit ResultsScene(game::Game& g) : game_(g) {}

    std::shared_ptr<eng::Group> create() override {
        st_ = std::make_unique<ResultsState>(game_, scope);
        ResultsState& s = *st_;
        s.Screen = eng::newGroup();
        s.Screen->name = "ResultsScreen";

        readSettings(s);
        if (s.ShowAds) game::showAd(game_, "banner");
        BuildBackdrop(s);
        BuildBoard(s);

        // The empty outcome leaves the match bonus out, so the lines are first built on the game's
        // own tally. A won match recounts below and rewrites the total line.
        s.Tally = CoinTally(game_.Won, s.GameScore, {}, s.GamesToWin);
        BuildTallyLines(s);

        game_.AllowMyCoins = false;
        s.VideoRequested = false;
        s.ShareOrEarn = s.engine.random.between(1, 2);
        // Has to precede the outcome views: ChampionView and KnockOutView both hide the countdown
        // text that this creates.
        SetUpGift(s);

        if (s.outcome.won) {
            if (s.outcome.champion) {
                ChampionView(s);
            } else {
                ShowMatchLine(s, Tr(s, "MatchWinner") + " " + std::to_string(s.GamesToWin * 10) + " x");
            }
            // Now with the bonus: a won game with 7 points in a match to 2 gives 10 + 7 + 20 = 37.
            // A lost match keeps the plain tally, so its points still pay.
            s.Tally = CoinTally(game_.Won, s.GameScore, s.outcome, s.GamesToWin);
            SetLineText(s.TotalLine, Tr(s, "TotalWon") + " " + std::to_string(s.Tally));
            if (s.GameType == "Single") UnlockAchievementIfConnected(s, game::settings::AchSingleMatchWon);
        } else if (s.outcome.lost) {
            UnlockAchievementIfConnected(s, game::settings::AchMatchLost);
            ShowMatchLine(s, Tr(s, "MatchLost") + " 0 x");
        }

        // Runs after the bonus has reached Tally and before the offer is looked up, since
        // FindOfferCandidate works from the stored balance and should see these coins.
        creditAward(s);
        FindOfferCandidate(s);

        s.OfferPending = false;
        s.CountUpLive = true;
        // KnockOutView switches this off further down; set after that call, it would allow rewards
        // again on a knock-out.
        s.RewardsAllowed = true;
        StartCountUp(s);

        if (s.outcome.won) countMatchWon(s);
        PlayOutcomePoses(s);
        BuildGamesDigits(s);
        if (s.outcome.won) s.after(10, [&s] { StartResultsFireworks(s); });

        BuildContinueButton(s);
        BuildReplayButton(s);
        BuildUnlockAndGiftButtons(s);

        // KnockOutView changes the continue and replay buttons, so both must exist by now. A
        // knocked-out player gets the rematch view instead of a possible interstitial.
        if (s.outcome.knockedOut)
            KnockOutView(s);
        else
            maybeShowInterstitial(s);

        // Follows KnockOutView, which overrides the random ShareOrEarn with 1.
        BuildShareEarnButton(s);
        BuildRevealPanel(s);
        s.live.add(s.engine.frames.add([&s](const eng::FrameEvent&) { OnResultsFrame(s); }));
        StartGiftCountdown(s);
        ShowReadyGift(s);

        // Everything sits 30 points higher than laid out, except the coin display.
        s.Screen->y = -30;
        s.CoinIcon->y += 30;
        s.CoinCounter->y += 30;
        // Done once everything is built, so nothing added later covers them. The burst layer goes
        // last and so lies above the reveal panel.
        s.RevealPanel->toFront();
        s.BurstLayer->toFront();

        // The coins traced are the balance after the award, and the gift amount reads 0 unless a
        // gift is ready.
        s.engine.trace.emit("results.build", {{"award", s.CoinAward},
                                              {"coins", s.storedCoins()},
                                              {"over", s.outcome.over},
                                              {"won", s.outcome.won},
                                              {"champion", s.outcome.champion},
                                              {"knockedOut", s.outcome.knockedOut},
                                              {"gift", s.GiftReady ? s.GiftAmount : 0},
                                              {"giftRemaining", s.GiftRemaining}});
        return s.Screen;
    }

    // A visit that ends without LeaveResults (the program quitting) still pays for an opened unlock.
    void unloadMe() override {
        // st_ is null when create() never ran, and then there is nothing to pay.
        if (st_) FinishOpeningUnlock(*st_);
    }

private:
    game::Game& game_;
    std::unique_ptr<ResultsState> st_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeResultsScene(game::Game& game) { return std::make_unique<ResultsScene>(game); }

}  // namespace frontend
