// The silent mixer: no device. A channel plays for as long as its sound really lasts on the
// virtual clock (loops counted, -1 forever), so is-playing answers as it would with sound.
#include <limits>

#include "engine/audio_internal.h"

namespace eng {

namespace {

class SilentAudio final : public ChannelAudio {
public:
    using ChannelAudio::ChannelAudio;

protected:
    bool prepare(SoundData& s, std::optional<double> length) override {
        if (!length) return false;
        s.lengthMs = *length;
        return true;
    }

    void devicePlay(int ch, const Sound& s, int loops, double, double) override {
        Playing& p = playing_[ch];
        p.sound = s;
        p.start = now();
        const double len = soundLengthMs(s);
        p.end = len <= 0 ? p.start : loops < 0 ? kForever : p.start + len * (loops + 1);
    }

    void deviceStop(int ch) override {
        for (int c = 1; c <= kChannels; ++c)
            if (ch == 0 || c == ch) playing_[c] = Playing{};
    }

    void deviceFade(int ch, double ms) override {
        Playing& p = playing_[ch];
        if (p.sound && now() + ms < p.end) p.end = now() + ms;
    }

    void deviceVolume(int, double) override {}

    bool deviceIsPlaying(int ch) const override {
        const Playing& p = playing_[ch];
        return p.sound && now() < p.end;
    }

    void deviceRewind(const Sound& s) override {
        for (int c = 1; c <= kChannels; ++c) {
            Playing& p = playing_[c];
            if (p.sound != s || now() >= p.end) continue;
            if (p.end != kForever) p.end += now() - p.start;
            p.start = now();
        }
    }

private:
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    struct Playing {
        Sound sound;
        double start = 0, end = 0;
    };
    std::array<Playing, kChannels + 1> playing_{};
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio(Trace& trace, const std::string& assetsDir) {
    return std::make_unique<SilentAudio>(trace, assetsDir);
}

}  // namespace eng
