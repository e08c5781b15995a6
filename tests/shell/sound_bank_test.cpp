// The sound bank's contents and the voice rules.
#include <set>

#include "shell/voices.h"
#include "shell_fixture.h"

using shelltest::Running;

namespace {
// Comparing file paths instead of handles makes a wrong index show up as the wrong file name.
std::string file(const eng::Sound& s) { return eng::soundFile(s); }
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
    EXPECT_EQ(file(b.scoresound[0]), "audio/score0.mp3");
    EXPECT_EQ(file(b.scoresound[4]), "audio/score4.mp3");
    EXPECT_EQ(file(b.ducesound), "audio/duce.mp3");
    EXPECT_EQ(file(b.coinSound), "audio/coins.wav");
    EXPECT_EQ(file(b.boomsound), "audio/bounce.mp3");
    EXPECT_EQ(file(b.roundsound[5]), "audio/game5.mp3");
    EXPECT_EQ(file(b.hitSets.at('m')[20]), "audio/slash20.mp3");
    EXPECT_EQ(file(b.hitSets.at('s')[6]), "audio/slashs6.mp3");
    EXPECT_EQ(file(b.goalSets.at('m')[5]), "audio/goal5.mp3");
    EXPECT_EQ(file(b.goalSets.at('b')[2]), "audio/goalb2.mp3");
    // Voice lines per code, counted from 1. The vectors are one longer because of the gap at index
    // 0, so the 20 hit lines of 'm' give a size of 21.
    const std::map<char, size_t> hitSizes{{'m', 20}, {'f', 10}, {'z', 5}, {'c', 6}, {'n', 6}, {'p', 5},
                                          {'a', 6},  {'r', 6},  {'l', 5}, {'b', 5}, {'s', 6}};
    for (const auto& [code, n] : hitSizes) {
        EXPECT_EQ(b.hitSets.at(code).size(), n + 1) << code;
        // The goal sets come in two lengths, 5 lines for m and f and 2 for the others, so the
        // expected sizes are 6 and 3.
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
    // For 2000 even draws the standard deviation is about 22, so 120 leaves more than five of them
    // on either side while a split such as 60 to 40 still fails.
    EXPECT_NEAR(own, 1000, 120);
    // With about 1000 draws over 10 lines, a missing one means the range of the draw is wrong, not
    // bad luck.
    EXPECT_EQ(lines.size(), 10u);  // drawn over the whole set
    EXPECT_EQ(own + grunts, 2000);
}

TEST(Voices, EffectsOnlyWithSoundMusicOnlyWithMusicAndTrackZeroIsSilent) {
    Running r(shelltest::freshDir("play"));
    r.start();
    auto& g = *r.game;
    // Drops what start-up traced, so the counts below cover just the calls made here.
    r.events.clear();
    game::PlayEffect(g, false, game::Grunt(g), 6);
    game::PlayMusic(g, false, game::MatchTrack(g, 2), 1);
    game::PlayMusic(g, true, game::MatchTrack(g, 0), 1);   // myMusic 0 names no track
    // Music is on here, so the silence comes from the track number: 7 yields no menu track, and
    // playing nothing must leave no trace line.
    game::PlayMusic(g, true, game::MenuTrack(g, 7), 1);
    EXPECT_TRUE(r.of("sound").empty());
    game::PlayEffect(g, true, g.sounds.whistleSound, 2);
    game::PlayMusic(g, true, game::MenuTrack(g, 3), 1, -1, 2000);
    const auto played = r.of("sound");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["file"], "audio/whistle.mp3");
    EXPECT_EQ(played[0]["ch"], 2);
    EXPECT_EQ(played[1]["file"], "audio/menumusic3.wav");
    EXPECT_EQ(played[1]["loops"], -1);
    EXPECT_EQ(played[1]["fadeIn"], 2000);
}
