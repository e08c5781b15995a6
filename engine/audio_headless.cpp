// The silent mixer: no device. A channel plays for as long as its sound really lasts on the
// virtual clock (loops counted, -1 forever), so is-playing answers as it would with sound.
#include "engine/audio_internal.h"

namespace eng {

void SilentChannels::play(int ch, const Sound& s, int loops, double now) {
    Playing& p = playing_[ch];
    p.sound = s;
    p.start = now;
    const double len = soundLengthMs(s);
    // loops counts the repeats after the first play: 2000 ms with loops 2, started at 500, ends at
    // 500 + 2000 * 3 = 6500. Without a length the end equals the start, so the channel never
    // counts as playing, even with endless loops.
    p.end = len <= 0 ? p.start : loops < 0 ? kForever : p.start + len * (loops + 1);
}

void SilentChannels::stop(int ch) {
    for (int c = 1; c <= Audio::kChannels; ++c)
        if (ch == 0 || c == ch) playing_[c] = Playing{};
}

void SilentChannels::fade(int ch, double ms, double now) {
    Playing& p = playing_[ch];
    // A fade can only bring the end forward; a sound with less time left than the fade still ends
    // on its own.
    if (p.sound && now + ms < p.end) p.end = now + ms;
}

bool SilentChannels::isPlaying(int ch, double now) const {
    const Playing& p = playing_[ch];
    return p.sound && now < p.end;
}

void SilentChannels::rewind(const Sound& s, double now) {
    for (int c = 1; c <= Audio::kChannels; ++c) {
        Playing& p = playing_[c];
        if (p.sound != s || now >= p.end) continue;
        // Restarts the whole play, repeats included, by adding the time already spent: started at
        // 0 and ending at 6000, a rewind at 1500 moves the end to 7500.
        if (p.end != kForever) p.end += now - p.start;
        p.start = now;
    }
}

namespace {

class SilentAudio final : public ChannelAudio {
public:
    using ChannelAudio::ChannelAudio;

protected:
    bool prepare(SoundData& s, std::optional<double> length) override {
        // With no decoder to fall back on, a sound whose length is unknown counts as unplayable.
        if (!length) return false;
        s.lengthMs = *length;
        return true;
    }
    void devicePlay(int ch, const Sound& s, int loops, double, double) override { silent_.play(ch, s, loops, now()); }
    void deviceStop(int ch) override { silent_.stop(ch); }
    void deviceFade(int ch, double ms) override { silent_.fade(ch, ms, now()); }
    void deviceVolume(int, double) override {}
    bool deviceIsPlaying(int ch) const override { return silent_.isPlaying(ch, now()); }
    void deviceRewind(const Sound& s) override { silent_.rewind(s, now()); }

private:
    SilentChannels silent_;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio(Trace& trace, const std::string& assetsDir) {
    return std::make_unique<SilentAudio>(trace, assetsDir);
}

}  // namespace eng
