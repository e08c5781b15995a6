/*
 * Fills the sound bank in one pass, asking the audio engine for each file by a path built from its
 * number and, for character voices, its letter. Short effects are loaded as sounds and the music
 * lists as streams, and the bank counts the two separately. Lists are indexed by the number in the
 * file name, so code that plays a sound uses that same number.
 */
#include "shell/sound_bank.h"

#include <string>

namespace game {

namespace {

// Loads into list[index], growing the list so that members keep their own numbers.
struct Loader {
    eng::Audio& audio;
    SoundBank& bank;

    void sound(eng::Sound& into, const std::string& file) {
        into = audio.loadSound(file);
        // Counts calls, whatever loadSound returned. The list overload below passes through here,
        // so it must not count again.
        ++bank.soundCount;
    }
    void sound(std::vector<eng::Sound>& list, int index, const std::string& file) {
        // Growing to index + 1 leaves unused lower slots default-constructed: loading number 1
        // into an empty list gives two slots, with slot 0 unfilled. A list that is already long
        // enough is never shrunk.
        if (static_cast<int>(list.size()) <= index) list.resize(index + 1);
        sound(list[index], file);
    }
    void stream(std::vector<eng::Sound>& list, int index, const std::string& file) {
        if (static_cast<int>(list.size()) <= index) list.resize(index + 1);
        list[index] = audio.loadStream(file);
        ++bank.streamCount;
    }
};

std::string num(int i) { return std::to_string(i); }

}  // namespace

void LoadSoundBank(eng::Audio& audio, SoundBank& bank) {
    Loader load{audio, bank};
    auto& hit = bank.hitSets;
    auto& goal = bank.goalSets;

    // Twelve streams in all, six in each list, with slot 0 of both left empty.
    for (int i = 1; i <= 6; ++i) {
        load.stream(bank.music, i, "audio/music" + num(i) + ".mp3");
        load.stream(bank.menumusic, i, "audio/menumusic" + num(i) + ".wav");
    }

    load.sound(bank.whooshSound, "audio/whoosh.mp3");
    load.sound(bank.buttonSound, "audio/button.mp3");
    load.sound(bank.winSound, "audio/win.mp3");
    load.sound(bank.coinSound, "audio/coins.wav");
    load.sound(bank.fireworksSound, "audio/fireworks.mp3");
    load.sound(bank.whistleSound, "audio/whistle.mp3");
    load.sound(bank.upSound, "audio/up.mp3");
    load.sound(bank.cheerSound, "audio/cheer.mp3");
    load.sound(bank.cheerSound2, "audio/cheer2.mp3");
    load.sound(bank.boomsound, "audio/bounce.mp3");
    // This is a list with one file, so the sound is at index 1, not 0.
    load.sound(bank.powerupSound, 1, "audio/powerup1.mp3");
    load.sound(bank.loaderSound, "audio/loader.mp3");

    for (int i = 1; i <= 3; ++i) load.sound(bank.ballSound, i, "audio/hit" + num(i) + ".mp3");

    for (int i = 1; i <= 3; ++i) {
        load.sound(bank.advantagesound, i, "audio/advantage" + num(i) + ".mp3");
        load.sound(bank.gamepsound, i, "audio/gamep" + num(i) + ".mp3");
        load.sound(bank.matchpointsound, i, "audio/matchp" + num(i) + ".mp3");
        load.sound(bank.matchsound, i, "audio/match" + num(i) + ".mp3");
    }

    load.sound(bank.ducesound, "audio/duce.mp3");
    load.sound(bank.practicemusic, "audio/practicemusic.wav");
    load.sound(bank.drumSound, "audio/drum.mp3");
    load.sound(bank.coinwinSound, "audio/coinwin.mp3");

    // One loop serves sets of different lengths, each cut off by its own limit: 20 files for 'm',
    // 10 for 'f', 4 for slashsoundnil, 5 or 6 for the other letters. Raising a limit above 20 also
    // needs a longer loop.
    for (int i = 1; i <= 20; ++i) {
        load.sound(hit['m'], i, "audio/slash" + num(i) + ".mp3");
        if (i <= 10) load.sound(hit['f'], i, "audio/slashf" + num(i) + ".mp3");
        if (i <= 4) load.sound(bank.slashsoundnil, i, "audio/slashnil" + num(i) + ".mp3");
        if (i <= 5) {
            for (char c : {'z', 'p', 'l', 'b'})
                load.sound(hit[c], i, std::string("audio/slash") + c + num(i) + ".mp3");
            // Scores are numbered from 0, so i = 1..5 loads score0 to score4 into slots 0 to 4.
            load.sound(bank.scoresound, i - 1, "audio/score" + num(i - 1) + ".mp3");
        }
        if (i <= 6)
            for (char c : {'c', 'n', 'a', 'r', 's'})
                load.sound(hit[c], i, std::string("audio/slash") + c + num(i) + ".mp3");
    }

    // The 'm' files carry no letter in their names, unlike the 'f' files and those of the other
    // letters below.
    for (int i = 1; i <= 5; ++i) {
        load.sound(goal['f'], i, "audio/goalf" + num(i) + ".mp3");
        load.sound(goal['m'], i, "audio/goal" + num(i) + ".mp3");
        load.sound(bank.roundsound, i, "audio/game" + num(i) + ".mp3");
    }

    // These nine letters have two goal sounds each, against five for 'm' and 'f', so an index
    // drawn for a goal sound has to respect the length of that letter's list.
    for (int i = 1; i <= 2; ++i)
        for (char c : {'z', 'c', 'n', 'p', 'a', 'r', 'l', 'b', 's'})
            load.sound(goal[c], i, std::string("audio/goal") + c + num(i) + ".mp3");
}

}  // namespace game
