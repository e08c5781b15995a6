#pragma once
// Shared by the device mixer and the traced silent mixer: what a loaded sound holds, where its
// length comes from, and the channel bookkeeping both mixers need (trace, volumes, fades).
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <nlohmann/json_fwd.hpp>  // the mixers that trace include <nlohmann/json.hpp>
#include <string>

#include "engine/audio.h"
#include "engine/sound_lengths.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Keeps the ALSA library's own error lines off stderr; the game reports a missing device itself.
void quietAlsaMessages();

struct SoundData {
    std::string file;        // the name the game loaded it by
    std::string path;        // where it is on disk
    bool stream = false;     // music (one slot on the device) rather than a decoded sound
    double lengthMs = 0;     // 0: silent or unknown
    bool silent = false;     // missing or undecodable: plays as silence
    Mix_Chunk* chunk = nullptr;   // device only, decoded when first played
    Mix_Music* music = nullptr;   // device only, opened when first played
    ~SoundData();
};

// The part of the mixer that does not depend on a device: argument checks, the trace and each
// channel's volume with its fades. The device or the silent clock comes in through the hooks.
class ChannelAudio : public Audio {
public:
    ChannelAudio(Trace& trace, std::string assetsDir) : trace_(trace), assetsDir_(std::move(assetsDir)) {}

    Sound loadSound(const std::string& file) override { return load(file, false); }
    Sound loadStream(const std::string& file) override { return load(file, true); }
    void play(const Sound& s, PlayOptions o) override;
    void stop(int channel) override;
    void fadeOut(int channel, double ms) override;
    void setVolume(int channel, double v) override;
    double volume(int channel) const override;
    bool isPlaying(int channel) const override;
    void rewind(const Sound& s) override;
    void update(double nowMs) override;
    void setClock(std::function<double()> now) override;

protected:
    static bool valid(int ch) { return ch >= 1 && ch <= kChannels; }
    double now() const;  // the virtual clock when given, else the time of the last update
    const std::string& assetsDir() const { return assetsDir_; }

    // Readies a sound that was found on disk (s.path); false when it cannot be played. length: from
    // the manifest or the file's headers, when either knew it. Decoding may wait for the first play.
    virtual bool prepare(SoundData& s, std::optional<double> length) = 0;
    virtual void devicePlay(int ch, const Sound& s, int loops, double fadeInMs, double volume) = 0;
    virtual void deviceStop(int ch) = 0;  // 0: every channel
    virtual void deviceFade(int ch, double ms) = 0;
    virtual void deviceVolume(int ch, double v) = 0;
    virtual bool deviceIsPlaying(int ch) const = 0;
    virtual void deviceRewind(const Sound& s) = 0;

private:
    Sound load(const std::string& file, bool stream);
    // The length the manifest gives for file at this size. Nothing when the manifest is missing
    // (said once), or, with why, when it does not list the file or was written for another version.
    std::optional<double> listedLength(const std::string& file, std::uintmax_t bytes, const char*& why);
    double volumeAt(int ch, double t) const;
    struct Fade {
        double start = 0, ms = 0, from = 1;
    };
    struct Channel {
        double volume = 1;
        std::optional<Fade> fade;
        std::string file;  // what was last started here, for the trace
    };
    // A channel event for the trace: the channel and, while it plays, its file.
    nlohmann::json channelEvent(int channel) const;
    Trace& trace_;
    std::string assetsDir_;
    std::optional<SoundLengths> lengths_;  // read at the first load
    bool lengthsRead_ = false;
    double now_ = 0;
    std::function<double()> clock_;
    std::array<Channel, kChannels + 1> ch_{};
};

// Channels that play for as long as their sounds last, on the virtual clock: the silent mixer's
// device, and the device mixer's when no sound device could be opened.
class SilentChannels {
public:
    void play(int ch, const Sound& s, int loops, double now);
    void stop(int ch);  // 0: every channel
    void fade(int ch, double ms, double now);
    bool isPlaying(int ch, double now) const;
    void rewind(const Sound& s, double now);

private:
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    struct Playing {
        Sound sound;
        double start = 0, end = 0;
    };
    std::array<Playing, Audio::kChannels + 1> playing_{};
};

std::unique_ptr<Audio> makeSilentAudio(Trace& trace, const std::string& assetsDir);
// The SDL_mixer device, opened when first needed (or, after startDevice, on a thread of its own);
// when none can be opened it says so once and goes on like the silent mixer.
std::unique_ptr<Audio> makeMixerAudio(Trace& trace, const std::string& assetsDir);

}  // namespace eng
