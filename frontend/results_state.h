#pragma once
// Everything one visit of the results screen holds. The tally, the outcome views, the rewards and
// the way out each read and write these fields; the struct lives exactly as long as the scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "frontend/results_outcome.h"
#include "shell/game.h"

namespace frontend {

struct ResultsState {
    ResultsState(game::Game& g, eng::Scope& sceneScope) : game(g), engine(g.engine), sceneScope(sceneScope) {}
    ResultsState(const ResultsState&) = delete;
    ResultsState& operator=(const ResultsState&) = delete;

    game::Game& game;
    eng::Engine& engine;
    eng::Scope& sceneScope;  // the scene's own: the scene change's retry lives here
    // Every timer, tween and listener the screen starts; LeaveResults stops them all at once, so
    // nothing runs during the cross-fade out.
    eng::Scope live;
    bool left = false;  // LeaveResults has run

    eng::Box& scores() { return game.scores(); }
    eng::Handle after(double ms, std::function<void()> fn) { return live.add(engine.timers.after(ms, std::move(fn))); }
    eng::Handle every(double ms, int times, std::function<void()> fn);
    eng::Handle tween(const eng::ObjectPtr& obj, eng::TweenParams p) {
        return live.add(engine.tweens.to(obj, std::move(p)));
    }
    void playEffect(const eng::Sound& sound, int channel, int loops = 0);
    // The balance as stored now; every change of `Coins` starts from it.
    int storedCoins();
    void setCoins(int coins);  // stored and saved

    // Read at build.
    bool SoundOn = false, MusicOn = false, ShowAds = false;
    int Difficulty = 2;
    int GamesToWin = 2;
    int CharacterPlay = 1, opCharacter = 2;
    std::string LanguageCode;
    int Court = 1;
    int GameScore = 0;
    std::string GameType;
    double Tournament = 0;
    ResultsOutcome outcome;

    // Tally and count-up.
    int Tally = 0, CoinAward = 0;
    bool CountUpLive = true, RewardsAllowed = true;
    int counterShows = 0;  // the number on the coin counter
    std::vector<eng::Handle> countUpTimers;
    std::array<eng::Handle, 2> fireworksTimers;
    eng::Handle cupBounce;

    // Rewards.
    int OfferCharacter = 0, OfferPrice = 0;  // price 0: every character is unlocked
    bool OfferPending = false;
    long GiftRemaining = 0;
    bool GiftReady = false;
    int GiftAmount = 0;
    bool VideoRequested = false, videoPaid = false;
    int ShareOrEarn = 1;
    bool unlockAllowTap = true, giftAllowTap = true;
    eng::Handle unlockWobble, giftWobble, replayWobble, giftCountdown;
    bool revealPrepared = false;
    // An unlock between its tap and its end: paid at the end, or by LeaveResults if the player goes first.
    bool unlockOpening = false;
    int openingCharacter = 0, openingPrice = 0;

    // Display, in the screen group's frame.
    std::shared_ptr<eng::Group> Screen;
    std::shared_ptr<eng::Image> CoinIcon;
    std::shared_ptr<eng::EmbossedText> CoinCounter;
    std::array<std::shared_ptr<eng::Sprite>, 2> PlayerSprites, OppSprites;  // [0] shadow, [1] sprite
    struct TallyLine {
        std::shared_ptr<eng::EmbossedText> text;
        std::shared_ptr<eng::Image> icon;  // none on the multiplier line
    };
    TallyLine MatchLine, GameLine, PointsLine, MultiplierLine, TotalLine;
    std::shared_ptr<eng::EmbossedText> GiftCountdownText, KnockOutText;
    std::shared_ptr<eng::Image> Cup, ContinueButton, ReplayButton, UnlockButton, GiftButton, ShareEarnButton;
    std::shared_ptr<eng::Group> RevealPanel, BurstLayer;
    std::shared_ptr<eng::Image> RevealContinue;
    std::vector<std::shared_ptr<eng::Image>> Stars;
    std::array<std::shared_ptr<eng::Sprite>, 2> Dancer;  // [0] shadow, [1] dancer
    std::shared_ptr<eng::EmbossedText> DancerName;
};

}  // namespace frontend
