// The SDL_mixer device. Channel numbers are mixer channel indices (33 are allocated so 1..32 map
// one to one); the single music slot is lent to whichever channel plays a stream. The device is
// opened when first needed, or ahead of that on a thread of its own (startDevice), since finding
// out that a machine has no sound card can take SDL a tenth of a second.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/audio_internal.h"

namespace eng {

SoundData::~SoundData() {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
}

namespace {

int mixVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// The device as the game uses it; false, having said why, when there is none.
bool openDevice() {
    quietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "skelvane: no audio (%s); the game goes on silent\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // formats built in need no init; a failure here is not fatal
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "skelvane: no sound device (%s); the game goes on silent\n", Mix_GetError());
        // The audio subsystem is left up: shutting it down waits for SDL's device watcher (up to
        // a tenth of a second with ALSA), and the process's end takes it down anyway.
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(Audio::kChannels + 1);
    Mix_ReserveChannels(Audio::kChannels + 1);  // never chosen automatically
    return true;
}

class MixerAudio final : public ChannelAudio {
public:
    using ChannelAudio::ChannelAudio;

    // Every sound is remembered so the device can free it at shutdown.
    Sound loadSound(const std::string& file) override { return remember(ChannelAudio::loadSound(file)); }
    Sound loadStream(const std::string& file) override { return remember(ChannelAudio::loadStream(file)); }

    void startDevice() override {
        if (decided_ || opener_.joinable()) return;
        opener_ = std::thread([this] { opened_ = openDevice(); });
    }
    void awaitDevice() override { (void)device(); }

    ~MixerAudio() override {
        if ((!decided_ && !opener_.joinable()) || !device()) return;  // never opened, or none there
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        // Sounds the game still holds must not outlive the device they were decoded for.
        for (auto& w : loaded_) {
            if (auto s = w.lock()) {
                if (s->chunk) Mix_FreeChunk(s->chunk);
                if (s->music) Mix_FreeMusic(s->music);
                s->chunk = nullptr;
                s->music = nullptr;
            }
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

protected:
    bool prepare(SoundData& s, std::optional<double> length) override {
        if (length) {
            s.lengthMs = *length;
            return true;  // decoded when it first plays
        }
        // Neither the manifest nor the headers know it: only decoding can tell whether it plays.
        return device() && decode(s);
    }

    void devicePlay(int ch, const Sound& s, int loops, double fadeInMs, double volume) override {
        if (!device()) return silent_.play(ch, s, loops, now());
        if (!ready(*s)) return;
        if (s->stream) {
            musicChannel_ = ch;
            currentMusic_ = s->music;
            Mix_VolumeMusic(mixVolume(volume));
            // The music slot counts plays, not repeats: 1 and 0 both mean once.
            const int plays = loops < 0 ? -1 : loops + 1;
            const int r = fadeInMs > 0 ? Mix_FadeInMusic(s->music, plays, int(fadeInMs)) : Mix_PlayMusic(s->music, plays);
            if (r < 0) report("music", s->file);
        } else {
            Mix_Volume(ch, mixVolume(volume));
            const int r = fadeInMs > 0 ? Mix_FadeInChannel(ch, s->chunk, loops, int(fadeInMs))
                                       : Mix_PlayChannel(ch, s->chunk, loops);
            if (r < 0) report("sound", s->file);
        }
    }

    void deviceStop(int ch) override {
        if (!device()) return silent_.stop(ch);
        Mix_HaltChannel(ch == 0 ? -1 : ch);
        if (musicChannel_ && (ch == 0 || ch == musicChannel_)) {
            Mix_HaltMusic();
            musicChannel_ = 0;
            currentMusic_ = nullptr;
        }
    }

    void deviceFade(int ch, double ms) override {
        if (!device()) return silent_.fade(ch, ms, now());
        if (ch == musicChannel_ && Mix_PlayingMusic()) Mix_FadeOutMusic(int(ms));
        if (Mix_Playing(ch)) Mix_FadeOutChannel(ch, int(ms));
    }

    void deviceVolume(int ch, double v) override {
        if (!device()) return;
        Mix_Volume(ch, mixVolume(v));
        if (ch == musicChannel_) Mix_VolumeMusic(mixVolume(v));
    }

    bool deviceIsPlaying(int ch) const override {
        if (!device()) return silent_.isPlaying(ch, now());
        if (Mix_Playing(ch)) return true;
        return ch == musicChannel_ && Mix_PlayingMusic();
    }

    void deviceRewind(const Sound& s) override {
        if (!device()) return silent_.rewind(s, now());
        if (s->music && s->music == currentMusic_ && Mix_PlayingMusic()) Mix_RewindMusic();
    }

private:
    // Whether the device is open, waiting for (or doing) the opening the first time.
    bool device() const {
        if (!decided_) {
            if (opener_.joinable())
                opener_.join();
            else
                opened_ = openDevice();
            decided_ = true;
        }
        return opened_;
    }

    // Decodes (a sound) or opens (a stream) on the first play; false when it plays as silence.
    bool ready(SoundData& s) {
        if (s.chunk || s.music) return true;
        if (s.silent) return false;
        if (decode(s)) return true;
        std::fprintf(stderr, "skelvane: sound \"%s\" cannot be decoded (%s); it plays as silence\n", s.file.c_str(),
                     s.path.c_str());
        s.silent = true;
        s.lengthMs = 0;
        return false;
    }

    // Fills the device part; the length from the decoded data unless one is known already.
    bool decode(SoundData& s) {
        if (s.stream) {
            s.music = Mix_LoadMUS(s.path.c_str());
            if (!s.music) return false;
            if (s.lengthMs <= 0) {
                const double d = Mix_MusicDuration(s.music);
                s.lengthMs = d > 0 ? d * 1000 : 0;
            }
            return true;
        }
        s.chunk = Mix_LoadWAV(s.path.c_str());
        if (!s.chunk) return false;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (s.lengthMs <= 0 && Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0)
            s.lengthMs = double(s.chunk->alen) / (SDL_AUDIO_BITSIZE(format) / 8 * channels) * 1000.0 / freq;
        return true;
    }

    void report(const char* what, const std::string& file) {
        std::fprintf(stderr, "skelvane: %s \"%s\" could not start: %s\n", what, file.c_str(), Mix_GetError());
    }
    Sound remember(Sound s) {
        std::erase_if(loaded_, [](const std::weak_ptr<SoundData>& w) { return w.expired(); });
        loaded_.push_back(s);
        return s;
    }

    mutable std::thread opener_;
    mutable bool decided_ = false, opened_ = false;
    SilentChannels silent_;  // stands in when there is no device
    std::vector<std::weak_ptr<SoundData>> loaded_;
    int musicChannel_ = 0;
    Mix_Music* currentMusic_ = nullptr;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(Trace& trace, const std::string& assetsDir) {
    return std::make_unique<MixerAudio>(trace, assetsDir);
}

}  // namespace eng
