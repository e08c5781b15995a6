#pragma once
// The game's own globals, kept together in one place. Every scene gets a Game& and reaches the
// engine, the box "scores", the sound bank and the shared values through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/emitter.h"

namespace game {

// Lists are indexed by member number as the bank names them; index 0 is empty except in `scoresound`.
struct SoundBank {
    std::vector<eng::Sound> music, menumusic;  // streams, members 1..6
    eng::Sound whooshSound, buttonSound, winSound, coinSound, fireworksSound, whistleSound, upSound,
        cheerSound, cheerSound2, boomsound, loaderSound, ducesound, practicemusic, drumSound, coinwinSound;
    std::vector<eng::Sound> powerupSound;  // 1
    std::vector<eng::Sound> ballSound;     // 1..3
    std::vector<eng::Sound> advantagesound, gamepsound, matchpointsound, matchsound;  // 1..3
    std::vector<eng::Sound> scoresound;    // 0..4
    std::vector<eng::Sound> roundsound;    // 1..5
    std::vector<eng::Sound> slashsoundnil; // 1..4
    std::map<char, std::vector<eng::Sound>> hitSets;   // voice code -> slashsound* members
    std::map<char, std::vector<eng::Sound>> goalSets;  // voice code -> goal*Sound members
    int streamCount = 0, soundCount = 0;  // how many were loaded
};

struct Character {
    std::string Name;
    char Gender = 'm';  // voice code
};

class Game {
public:
    explicit Game(eng::Engine& e) : engine(e) {}
    // Scenes hold a Game&: the last one is removed while the game still exists, not later by the engine.
    ~Game() { engine.scenes.reset(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::Engine& engine;
    eng::Box& scores() { return engine.store->box("scores"); }

    // Match state, in memory only; absent until the first writer, and absent reads as 0 / false.
    double Round = 0, PlayerOne = 0, PlayerTwo = 0;
    bool Won = false;
    double myMusic = 0;
    bool ShowGameMode = false;  // set by the practice course as it ends: the menu opens on its game modes

    bool IsAndroid = true;
    std::function<void()> backFunc;  // the current scene's back action, or empty

    // Advertising flags.
    bool ShowInter = false, AllowInitAd = true, AllowMyCoins = false;

    std::shared_ptr<eng::Group> rootGroup, levelGroup;
    Emitter fireworkEmitter, sprayEmitter;  // serve only ShootFirework and StartSprayer
    SoundBank sounds;
};

}  // namespace game
