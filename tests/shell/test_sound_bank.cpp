// The sound bank's contents and the voice rules.
#include <map>
#include <set>
#include <utility>

#include "shell/roster.h"
#include "shell/sound_bank.h"
#include "shell/voices.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {
// Checks which files the sound bank loads, in which order, and which of them the voice rules pick.
// Sounds are compared by file name through this helper, and what was played is read from the event
// log that Running keeps. For the loading order, an audio object placed in front of the engine's
// own one notes each load. For the random rules, a copy of the engine's generator is drawn in step
// with the game to predict each pick.
std::string file(const eng::Sound& s) { return eng::soundFile(s); }
// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// never scanned.
bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
}  // namespace

TEST(SoundBank, TwelveStreamsAndOneHundredFiftyThreeSounds) {
    Running r(shelltest::freshDir("bank"));
    r.start();
    const auto& b = r.game->sounds;
    EXPECT_EQ(b.streamCount, 12);
    EXPECT_EQ(b.soundCount, 153);
    EXPECT_EQ(file(b.music[6]), "audio/music6.mp3");
    EXPECT_EQ(file(b.menumusic[1]), "audio/menumusic1.wav");
    // The score words are the one set that starts at 0, and the index equals the number in the
    // file name.
    EXPECT_EQ(file(b.scoresound[0]), "audio/score0.mp3");
    EXPECT_EQ(file(b.scoresound[4]), "audio/score4.mp3");
    EXPECT_EQ(file(b.ducesound), "audio/duce.mp3");
    EXPECT_EQ(file(b.coinSound), "audio/coins.wav");
    // The member name and the file name differ here, so the file cannot be derived from the name.
    EXPECT_EQ(file(b.boomsound), "audio/bounce.mp3");
    EXPECT_EQ(file(b.roundsound[5]), "audio/game5.mp3");
    // The 'm' files carry no letter, while the other sets put their code after "slash" or "goal".
    EXPECT_EQ(file(b.hitSets.at('m')[20]), "audio/slash20.mp3");
    EXPECT_EQ(file(b.hitSets.at('s')[6]), "audio/slashs6.mp3");
    EXPECT_EQ(file(b.goalSets.at('m')[5]), "audio/goal5.mp3");
    EXPECT_EQ(file(b.goalSets.at('b')[2]), "audio/goalb2.mp3");
    const std::map<char, size_t> hitSizes{{'m', 20}, {'f', 10}, {'z', 5}, {'c', 6}, {'n', 6}, {'p', 5},
                                          {'a', 6},  {'r', 6},  {'l', 5}, {'b', 5}, {'s', 6}};
    for (const auto& [code, n] : hitSizes) {
        // One more than the number of files, because index 0 stays empty and line k can be read at
        // index k. A voice set with 5 files thus has size 6.
        EXPECT_EQ(b.hitSets.at(code).size(), n + 1) << code;
        EXPECT_EQ(b.goalSets.at(code).size(), (code == 'm' || code == 'f' ? 5u : 2u) + 1) << code;
    }
    // Index 0 is a gap everywhere except in the score words.
    EXPECT_FALSE(b.music[0]);
    EXPECT_FALSE(b.ballSound[0]);
}

TEST(Voices, PointVoicesByCode) {
    Running r(shelltest::freshDir("voices"));
    r.start();
    auto& g = *r.game;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(file(game::PleasedVoice(g, 1, k)), "audio/goal" + std::to_string(k) + ".mp3");
        EXPECT_EQ(file(game::PleasedVoice(g, 28, k)), "audio/goalf" + std::to_string(k) + ".mp3");
        EXPECT_EQ(file(game::PleasedVoice(g, 21, k)), "audio/goalz1.mp3");
    }
    EXPECT_EQ(file(game::DisappointedVoice(g, 3)), "audio/goal5.mp3");
    EXPECT_EQ(file(game::DisappointedVoice(g, 28)), "audio/goalf5.mp3");
    EXPECT_EQ(file(game::DisappointedVoice(g, 30)), "audio/goals2.mp3");
}

TEST(Voices, HitVoiceIsHalfOwnLinesHalfGrunts) {
    Running r(shelltest::freshDir("hits"));
    r.start();
    auto& g = *r.game;
    int own = 0, grunts = 0;
    std::set<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        const auto f = file(game::HitVoice(g, 28));  // Super Hero speaks with the f set
        if (startsWith(f, "audio/slashnil")) ++grunts;
        else if (startsWith(f, "audio/slashf")) ++own, lines.insert(f);
        else ADD_FAILURE() << f;
    }
    // For 2000 even draws the standard deviation is about 22, so a margin of 120 is more than five
    // of them and practically never fails by chance.
    EXPECT_NEAR(own, 1000, 120);
    EXPECT_EQ(lines.size(), 10u);  // drawn over the whole set
    EXPECT_EQ(own + grunts, 2000);
}

TEST(Voices, EffectsOnlyWithSoundMusicOnlyWithMusicAndTrackZeroIsSilent) {
    Running r(shelltest::freshDir("play"));
    r.start();
    auto& g = *r.game;
    // Start-up may have logged sounds already, and the test reads every logged sound, so the log
    // has to be empty first.
    r.events.clear();
    // The sound is an argument, so `Grunt` is evaluated and makes its draw even though the flag
    // keeps the effect silent.
    game::PlayEffect(g, false, game::Grunt(g), 6);
    game::PlayMusic(g, false, game::MatchTrack(g, 2), 1);
    game::PlayMusic(g, true, game::MatchTrack(g, 0), 1);   // myMusic 0 names no track
    // There are six menu tracks, so 7 names none and must be silent just like 0.
    game::PlayMusic(g, true, game::MenuTrack(g, 7), 1);
    EXPECT_TRUE(r.of("sound").empty());
    game::PlayEffect(g, true, g.sounds.whistleSound, 2);
    // Both trailing arguments, -1 for the loops and 2000 for the fade-in, have to arrive unchanged
    // in the log.
    game::PlayMusic(g, true, game::MenuTrack(g, 3), 1, -1, 2000);
    const auto played = r.of("sound");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["file"], "audio/whistle.mp3");
    EXPECT_EQ(played[0]["ch"], 2);
    EXPECT_EQ(played[1]["file"], "audio/menumusic3.wav");
    EXPECT_EQ(played[1]["loops"], -1);
    EXPECT_EQ(played[1]["fadeIn"], 2000);
}

namespace {

// Passes every call on to the engine's audio and keeps the order of the loads.
struct RecordingAudio final : eng::Audio {
    explicit RecordingAudio(eng::Audio& real) : real(real) {}
    // Only a reference, so the real audio must outlive the recorder. In the test it belongs to the
    // engine, which does.
    eng::Audio& real;
    std::vector<std::pair<char, std::string>> loads;  // 's' sound, 'm' stream
    // The name is noted before the call is passed on, so the log shows the order of the requests.
    // The returned sound is the real one, which lets the bank fill up as usual.
    eng::Sound loadSound(const std::string& f) override {
        loads.emplace_back('s', f);
        return real.loadSound(f);
    }
    eng::Sound loadStream(const std::string& f) override {
        loads.emplace_back('m', f);
        return real.loadStream(f);
    }
    void play(const eng::Sound& s, eng::PlayOptions o) override { real.play(s, o); }
    void stop(int ch) override { real.stop(ch); }
    void fadeOut(int ch, double ms) override { real.fadeOut(ch, ms); }
    void setVolume(int ch, double v) override { real.setVolume(ch, v); }
    double volume(int ch) const override { return real.volume(ch); }
    bool isPlaying(int ch) const override { return real.isPlaying(ch); }
    void rewind(const eng::Sound& s) override { real.rewind(s); }
    void update(double now) override { real.update(now); }
};

}  // namespace

// The bank's loading order, step by step, written out again independently of the bank.
TEST(SoundBank, LoadsInItsFixedOrder) {
    Running r(shelltest::freshDir("order"));
    r.start();
    RecordingAudio rec(*r.engine->audio);
    // A second bank, so that loading it again leaves the one the game is using untouched.
    game::SoundBank bank;
    game::LoadSoundBank(rec, bank);

    std::vector<std::pair<char, std::string>> want;
    auto s = [&](const std::string& f) { want.emplace_back('s', "audio/" + f); };
    auto n = [](int i) { return std::to_string(i); };
    // The streams alternate by number: music1, menumusic1, music2, menumusic2 and so on, not one
    // set after the other.
    for (int i = 1; i <= 6; ++i) {
        want.emplace_back('m', "audio/music" + n(i) + ".mp3");
        want.emplace_back('m', "audio/menumusic" + n(i) + ".wav");
    }
    for (const char* f : {"whoosh.mp3", "button.mp3", "win.mp3", "coins.wav", "fireworks.mp3", "whistle.mp3",
                          "up.mp3", "cheer.mp3", "cheer2.mp3", "bounce.mp3", "powerup1.mp3", "loader.mp3"})
        s(f);
    for (int i = 1; i <= 3; ++i) s("hit" + n(i) + ".mp3");
    // Grouped by number and not by word: advantage1, gamep1, matchp1, match1, then advantage2.
    for (int i = 1; i <= 3; ++i)
        for (const char* f : {"advantage", "gamep", "matchp", "match"}) s(f + n(i) + ".mp3");
    for (const char* f : {"duce.mp3", "practicemusic.wav", "drum.mp3", "coinwin.mp3"}) s(f);
    // One pass over i feeds several sets, each until its own size is reached. For i = 1 this gives
    // slash1, slashf1, slashnil1, the four short sets, score0 and the five sets of six; from i =
    // 11 on only the plain slash files are left.
    for (int i = 1; i <= 20; ++i) {
        s("slash" + n(i) + ".mp3");
        if (i <= 10) s("slashf" + n(i) + ".mp3");
        if (i <= 4) s("slashnil" + n(i) + ".mp3");
        if (i <= 5) {
            for (const char* c : {"z", "p", "l", "b"}) s(std::string("slash") + c + n(i) + ".mp3");
            // The score files count from 0, so i = 1 to 5 gives score0 to score4.
            s("score" + n(i - 1) + ".mp3");
        }
        if (i <= 6)
            for (const char* c : {"c", "n", "a", "r", "s"}) s(std::string("slash") + c + n(i) + ".mp3");
    }
    for (int i = 1; i <= 5; ++i) {
        s("goalf" + n(i) + ".mp3");
        s("goal" + n(i) + ".mp3");
        s("game" + n(i) + ".mp3");
    }
    for (int i = 1; i <= 2; ++i)
        for (const char* c : {"z", "c", "n", "p", "a", "r", "l", "b", "s"}) s(std::string("goal") + c + n(i) + ".mp3");

    // Guards the list written here before it is used as a measure: 31 sounds before the slash
    // loop, 89 in it and 33 after it make 153.
    ASSERT_EQ(want.size(), 12u + 153u);
    EXPECT_EQ(rec.loads, want);
    EXPECT_EQ(bank.streamCount, 12);
    EXPECT_EQ(bank.soundCount, 153);
}

// Every draw of the voice rules, in their fixed order: HitVoice draws 1 or 2 first, then either a
// member of the whole hit set or a grunt from 1 to 4.
TEST(Voices, DrawsComeInTheirFixedOrder) {
    Running r(shelltest::freshDir("draws"), {}, 99);
    r.start();
    auto& g = *r.game;
    // A copy, taken after `start()` so that draws made during start-up are already behind both
    // generators. From here on each draw of the game needs exactly one matching draw of `ref`.
    eng::Random ref = r.engine->random;  // the same state from here on
    const std::map<char, int> sizes{{'m', 20}, {'f', 10}, {'z', 5}, {'c', 6}, {'n', 6}, {'p', 5},
                                    {'a', 6},  {'r', 6},  {'l', 5}, {'b', 5}, {'s', 6}};
    const std::map<char, std::string> prefix{{'m', "slash"}, {'f', "slashf"}, {'z', "slashz"}, {'c', "slashc"},
                                             {'n', "slashn"}, {'p', "slashp"}, {'a', "slasha"}, {'r', "slashr"},
                                             {'l', "slashl"}, {'b', "slashb"}, {'s', "slashs"}};
    for (int i = 0; i < 300; ++i) {
        // 300 rounds go through all thirty characters ten times.
        const int character = 1 + i % 30;
        const char code = game::characters(character).Gender;
        std::string expected;
        // The first draw decides between own line and grunt, the second picks the number. For an
        // 'm' character, 1 then 7 gives slash7.mp3, and 2 then 3 gives slashnil3.mp3.
        if (ref.between(1, 2) == 1)
            expected = "audio/" + prefix.at(code) + std::to_string(ref.between(1, sizes.at(code))) + ".mp3";
        else
            expected = "audio/slashnil" + std::to_string(ref.between(1, 4)) + ".mp3";
        // Stops at the first difference, because once the generators are out of step later
        // mismatches say nothing.
        ASSERT_EQ(file(game::HitVoice(g, character)), expected) << i;
        ASSERT_EQ(file(game::Grunt(g)), "audio/slashnil" + std::to_string(ref.between(1, 4)) + ".mp3");
        // The point voices draw nothing themselves: the callers draw k.
        game::PleasedVoice(g, character, 1 + i % 4);
        game::DisappointedVoice(g, character);
    }
    // An extra draw in the last round would escape the loop. The wide range makes it very unlikely
    // that generators out of step agree here by chance.
    EXPECT_EQ(g.engine.random.between(1, 1000000), ref.between(1, 1000000));
}
