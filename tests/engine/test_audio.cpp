// Audio channels: the traced silent mixer against the sound's real length, fades, missing files,
// the lengths manifest, and the SDL_mixer device on the dummy driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/sound_lengths.h"
#include "engine/trace.h"
#include "tests/file_text.h"
#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A temp assets dir with audio/tone.wav (500 ms), audio/long.wav (2 s) and, when lame is there,
// audio/tone.mp3 made from the first.
struct AudioFixture : ::testing::Test {
    fs::path dir;
    eng::Trace trace;
    // Filled by the trace observer in call order. Tests that compare several runs clear it first,
    // so that one run's events do not count for the next.
    std::vector<nlohmann::json> events;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("skelvane_audio_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "audio");
        writeWav(dir / "audio/tone.wav", 500);
        writeWav(dir / "audio/long.wav", 2000);
        writeManifest(measured());
        trace.observer = [this](const nlohmann::json& j) { events.push_back(j); };
    }
    void TearDown() override { testdir::remove(dir); }

    // Writes a mono 16-bit PCM file with the plain 44-byte header. For 500 ms at 22050 Hz that is
    // 11025 samples and 22050 data bytes. Numbers go out in the machine's own byte order, which
    // fits the format on a little-endian host.
    static void writeWav(const fs::path& p, int ms, int rate = 22050) {
        const uint32_t samples = uint32_t(rate) * ms / 1000;
        const uint32_t bytes = samples * 2;
        std::ofstream o(p, std::ios::binary);
        auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        o.write("RIFF", 4);
        // The RIFF size leaves out the first eight bytes of the file, so it is the 44-byte header
        // less 8, plus the data: 22086 for the half-second tone.
        u32(36 + bytes);
        o.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(uint32_t(rate));
        u32(uint32_t(rate) * 2);
        u16(2);
        u16(16);
        o.write("data", 4);
        u32(bytes);
        for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.05))));
    }

    // What the asset build would list for the two files.
    eng::SoundLengths measured() const {
        eng::SoundLengths l;
        // The probe's result is dereferenced unchecked, so both files must exist and be readable
        // by now.
        for (const char* f : {"audio/tone.wav", "audio/long.wav"})
            l[f] = {*eng::probeLengthMs((dir / f).string()), fs::file_size(dir / f)};
        return l;
    }
    // Replaces the whole manifest. The stream is a temporary, closed at the end of the statement,
    // so the text is written out before a mixer is made.
    void writeManifest(const eng::SoundLengths& l) const {
        std::ofstream(dir / eng::kSoundLengthsFile, std::ios::binary) << eng::formatSoundLengths(l);
    }

    std::vector<nlohmann::json> audioEvents() const {
        std::vector<nlohmann::json> out;
        // Copies each event, so dropping the time leaves the recorded ones whole. Without the
        // time, runs on different clocks can be compared.
        for (auto e : events) {
            e.erase("t");
            out.push_back(e);
        }
        return out;
    }
};

TEST_F(AudioFixture, HeadlessTraceListsEveryCallAsTheGameNamedIt) {
    auto audio = eng::makeAudio(trace, dir.string(), true);
    auto tone = audio->loadSound("audio/tone.wav");
    auto music = audio->loadStream("audio/long.wav");
    audio->play(tone, {3, 0, 0});
    // The braces hold channel, loops and fade-in time. The fade-in shows up in the trace only for
    // this call, since a zero one is expected to add no key.
    audio->play(music, {1, -1, 1500});
    audio->setVolume(6, 0.9);
    audio->fadeOut(1, 1500);
    audio->stop(2);
    audio->rewind(music);
    // Absent sounds and channels outside 1..32 play nothing and leave no trace.
    audio->play(nullptr, {4, 0, 0});
    audio->play(tone, {0, 0, 0});
    audio->play(tone, {33, 0, 0});

    using J = nlohmann::json;
    const std::vector<J> want = {
        J{{"ev", "sound"}, {"ch", 3}, {"file", "audio/tone.wav"}, {"loops", 0}},
        J{{"ev", "sound"}, {"ch", 1}, {"file", "audio/long.wav"}, {"loops", -1}, {"fadeIn", 1500}},
        J{{"ev", "volume"}, {"ch", 6}, {"volume", 0.9}},
        J{{"ev", "fade"}, {"ch", 1}, {"file", "audio/long.wav"}, {"time", 1500}},  // names what it fades
        J{{"ev", "stop"}, {"ch", 2}},  // nothing plays there, so no file
        J{{"ev", "rewind"}, {"file", "audio/long.wav"}},
    };
    EXPECT_EQ(audioEvents(), want);
}

TEST_F(AudioFixture, IsPlayingFollowsTheSoundsLengthAndLoops) {
    auto audio = eng::makeAudio(trace, dir.string(), true);
    auto tone = audio->loadSound("audio/tone.wav");
    EXPECT_NEAR(eng::soundLengthMs(tone), 500, 1);

    struct Case {
        int loops;
        // Loops count the repeats after the first play: 2 gives three plays of 500 ms, so the end
        // lies at 1500, between 1490 and 1510. With -1 the sound never ends; the negative `doneAt`
        // skips that check.
        double stillAt, doneAt;
    } cases[] = {{0, 490, 510}, {2, 1490, 1510}, {-1, 1e7, -1}};
    double t = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        audio->update(t);
        audio->play(tone, {5, c.loops, 0});
        audio->update(t + c.stillAt);
        EXPECT_TRUE(audio->isPlaying(5));
        if (c.doneAt > 0) {
            audio->update(t + c.doneAt);
            EXPECT_FALSE(audio->isPlaying(5));
        }
        audio->stop(5);
        EXPECT_FALSE(audio->isPlaying(5));
        // Steps well past the 1e7 probed for the endless sound, so the mixer's clock never runs
        // backwards between cases.
        t += 1e8;
    }

    // A new sound on a busy channel replaces the old one: the channel ends with the new sound.
    auto longer = audio->loadSound("audio/long.wav");
    audio->update(t);
    audio->play(longer, {7, 0, 0});
    audio->update(t + 100);
    audio->play(tone, {7, 0, 0});
    // The tone started at 100 and lasts 500, so it ended at 600; the long sound would have run to
    // 2000.
    audio->update(t + 700);
    EXPECT_FALSE(audio->isPlaying(7));
    EXPECT_FALSE(audio->isPlaying(0));
}

TEST_F(AudioFixture, FadeOutLeavesTheVolumeLoweredUntilSetAgain) {
    auto audio = eng::makeAudio(trace, dir.string(), true);
    auto longer = audio->loadStream("audio/long.wav");
    audio->setVolume(1, 0.8);
    audio->update(0);
    // Looped without end, so only the fade can stop it. The fade starts from the set volume, not
    // from 1: halfway through its 1000 ms, 0.8 has become 0.4.
    audio->play(longer, {1, -1, 0});
    audio->fadeOut(1, 1000);
    audio->update(500);
    EXPECT_NEAR(audio->volume(1), 0.4, 1e-6);
    EXPECT_TRUE(audio->isPlaying(1));
    audio->update(1000);
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_EQ(audio->volume(1), 0);

    // Still lowered for the next sound on the channel, until the game sets it.
    audio->play(longer, {1, 0, 0});
    audio->update(1100);
    EXPECT_EQ(audio->volume(1), 0);
    audio->setVolume(1, 1);
    EXPECT_EQ(audio->volume(1), 1);
    // The other channels were never touched.
    EXPECT_EQ(audio->volume(2), 1);
}

TEST_F(AudioFixture, MissingOrDamagedFilePlaysAsSilenceWithOneMessage) {
    std::ofstream(dir / "audio/broken.mp3") << "this is not a sound";
    auto audio = eng::makeAudio(trace, dir.string(), true);
    for (const char* name : {"audio/nothere.mp3", "audio/broken.mp3"}) {
        SCOPED_TRACE(name);
        events.clear();
        ::testing::internal::CaptureStderr();
        auto s = audio->loadSound(name);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(eng::soundLengthMs(s), 0);
        EXPECT_NE(err.find(name), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        audio->update(0);
        audio->play(s, {2, 0, 0});
        EXPECT_FALSE(audio->isPlaying(2));
        // The call is traced even though nothing sounds, so a trace does not depend on the asset
        // being there.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["file"], name);
    }
}

TEST_F(AudioFixture, LengthsComeFromTheManifestUnlessItCannotTell) {
    const eng::SoundLengths real = measured();
    // A manifest entry holds only while its byte count equals the file's size; one byte more makes
    // it stale, and the length is then measured from the file.
    const auto toneBytes = real.at("audio/tone.wav").bytes;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // 1234 is a length neither file has, so it can only come from the manifest, while 500
        // shows that the file itself was measured.
        double toneMs;
        const char* message;  // what the one stderr line says, or nullptr for none
    } cases[] = {
        {"listed", [&] { auto l = real; l["audio/tone.wav"].ms = 1234; writeManifest(l); }, 1234, nullptr},
        {"written for another file", [&] { auto l = real; l["audio/tone.wav"] = {1234, toneBytes + 1}; writeManifest(l); },
         500, "has changed"},
        {"not listed", [&] { auto l = real; l.erase("audio/tone.wav"); writeManifest(l); }, 500, "is not listed"},
        {"missing", [&] { fs::remove(dir / eng::kSoundLengthsFile); }, 500, "cannot be read"},
        {"damaged", [&] { std::ofstream(dir / eng::kSoundLengthsFile) << "{\"audio/tone.wav\": {"; }, 500, "is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each arrangement rewrites or removes the whole manifest, so no case depends on the one
        // before.
        c.arrange();
        auto audio = eng::makeAudio(trace, dir.string(), true);
        ::testing::internal::CaptureStderr();
        const auto tone = audio->loadSound("audio/tone.wav");
        const auto longer = audio->loadSound("audio/long.wav");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NEAR(eng::soundLengthMs(tone), c.toneMs, 1);
        EXPECT_EQ(eng::soundLengthMs(longer), real.at("audio/long.wav").ms);
        if (!c.message) {
            EXPECT_EQ(err, "");
            continue;
        }
        // One line, although two sounds were loaded: a missing or damaged manifest is reported
        // once, not once per sound.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST_F(AudioFixture, DeviceDecodesASoundWhenItFirstPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto audio = eng::makeAudio(trace, dir.string(), false);
    auto tone = audio->loadSound("audio/tone.wav");
    auto music = audio->loadStream("audio/long.wav");
    // Gone after loading: had it been decoded at load, it would still play.
    fs::remove(dir / "audio/long.wav");
    audio->update(0);
    ::testing::internal::CaptureStderr();
    audio->play(music, {1, 0, 0});
    audio->play(tone, {4, 0, 0});
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(4));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("\"audio/long.wav\" cannot be decoded"), std::string::npos) << err;
    // Said once: from then on it is silence.
    ::testing::internal::CaptureStderr();
    audio->play(music, {1, 0, 0});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // After the failed decode the sound counts as having no length, like one missing from the
    // start.
    EXPECT_EQ(eng::soundLengthMs(music), 0);
}

TEST_F(AudioFixture, Mp3LengthIsReadFromItsFrames) {
    const fs::path wav = dir / "audio/tone.wav", mp3 = dir / "audio/tone.mp3";
    const std::string cmd = "lame --quiet -b 64 '" + wav.string() + "' '" + mp3.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(mp3)) GTEST_SKIP() << "lame is not available";
    // An ID3 tag in front must not hide the frames.
    const std::string body = readAll(mp3);
    std::string tag = "ID3";
    tag += std::string("\x03\x00\x00\x00\x00\x00\x14", 7);
    tag += std::string(20, '\0');
    std::ofstream(dir / "audio/tagged.mp3", std::ios::binary) << tag << body;

    auto audio = eng::makeAudio(trace, dir.string(), true);
    // The encoder pads the end to whole frames and adds its delay: within two frames of 26 ms.
    EXPECT_NEAR(eng::soundLengthMs(audio->loadStream("audio/tone.mp3")), 500, 60);
    EXPECT_NEAR(eng::soundLengthMs(audio->loadStream("audio/tagged.mp3")), 500, 60);
}

TEST_F(AudioFixture, DeviceOnTheDummyDriverPlaysAndTracesLikeHeadless) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Plays one script on either mixer. The mixer is destroyed on return, so the second run begins
    // with a fresh one and an emptied event list.
    auto run = [&](bool headless) {
        events.clear();
        auto audio = eng::makeAudio(trace, dir.string(), headless);
        audio->startDevice();  // as the window does: the device opens while the sounds load
        auto tone = audio->loadSound("audio/tone.wav");
        auto music = audio->loadStream("audio/long.wav");
        EXPECT_NEAR(eng::soundLengthMs(tone), 500, 5);
        audio->update(0);
        audio->play(music, {1, 0, 0});
        // One repeat makes this about a second long, so it is still sounding when checked on the
        // real-time device.
        audio->play(tone, {4, 1, 0});
        EXPECT_TRUE(audio->isPlaying(1));  // the stream takes the music slot, seen as channel 1
        EXPECT_TRUE(audio->isPlaying(4));
        audio->stop(1);
        EXPECT_FALSE(audio->isPlaying(1));
        audio->play(tone, {1, 0, 0});  // channel 1 also carries a whole sound
        EXPECT_TRUE(audio->isPlaying(1));
        audio->fadeOut(4, 50);
        audio->stop(1);
        return audioEvents();
    };
    const auto headless = run(true);
    ::testing::internal::CaptureStderr();
    const auto device = run(false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "") << "the dummy device should open";
    EXPECT_EQ(device, headless);
}

TEST_F(AudioFixture, WithoutASoundDeviceTheWindowBuildGoesOnSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from `getenv` may not outlive the change to the variable below.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    auto audio = eng::makeAudio(trace, dir.string(), false);
    audio->awaitDevice();  // the device is looked for when first needed
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Puts the variable back before a failed assertion can leave the test. The other device tests
    // set their driver without overwriting, so a leftover bad name would reach them.
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The silent mixer stands in: traced and timed like headless.
    auto tone = audio->loadSound("audio/tone.wav");
    audio->update(0);
    audio->play(tone, {2, 0, 0});
    audio->update(400);
    EXPECT_TRUE(audio->isPlaying(2));
    audio->update(600);
    EXPECT_FALSE(audio->isPlaying(2));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AudioFixture, DeviceFadeEndsTheSoundAndKeepsTheChannelLowered) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto audio = eng::makeAudio(trace, dir.string(), false);
    auto longer = audio->loadSound("audio/long.wav");
    audio->update(0);
    audio->play(longer, {9, 0, 0});
    ASSERT_TRUE(audio->isPlaying(9));
    audio->fadeOut(9, 60);
    audio->update(60);
    // The device fades in real time, so the test polls. A hundred waits of 10 ms come to about one
    // second, less than the sound's two, so the end seen is the fade's.
    for (int i = 0; i < 100 && audio->isPlaying(9); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio->isPlaying(9));
    EXPECT_EQ(audio->volume(9), 0);
}

// With ALSA chosen and no card it can open, the library's own "ALSA lib ..." lines must not come
// before the game's one line. A missing ALSA configuration stands in for a machine without a card,
// and SDL keeps its audio state for the process, so this runs in a child.
TEST_F(AudioFixture, AlsaSaysNothingOfItsOwnWhenThereIsNoDevice) {
    const fs::path errFile = dir / "err.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("SDL_AUDIODRIVER", "alsa", 1);
        ::setenv("ALSA_CONFIG_PATH", (dir / "no-such-alsa.conf").c_str(), 1);
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(3);
        {
            auto audio = eng::makeAudio(trace, dir.string(), false);
            audio->awaitDevice();
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string err = readAll(errFile);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
