// Shared by both mixers: loading (where a sound and its length come from) and the channel
// bookkeeping: argument checks, the trace, volumes and fades.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/asset_folders.h"
#include "engine/audio_internal.h"
#include "engine/trace.h"

namespace eng {

namespace {

// Absolute names, and every name when assetsDir is empty, pass through unchanged; otherwise
// "assets" and "sfx/a.ogg" give "assets/sfx/a.ogg".
std::string resolve(const std::string& assetsDir, const std::string& file) {
    if (assetsDir.empty() || (!file.empty() && file[0] == '/')) return file;
    return assetsDir + "/" + file;
}

}  // namespace

// The empty string is static so that the returned reference stays valid for a null sound; for a
// real one it lasts only as long as the sound does.
const std::string& soundFile(const Sound& s) {
    static const std::string none;
    return s ? s->file : none;
}

double soundLengthMs(const Sound& s) { return s && !s->silent ? s->lengthMs : 0; }

void ChannelAudio::setClock(std::function<double()> now) { clock_ = std::move(now); }

double ChannelAudio::now() const { return clock_ ? clock_() : now_; }

Sound ChannelAudio::load(const std::string& file, bool stream) {
    auto s = std::make_shared<SoundData>();
    s->file = file;
    s->stream = stream;
    s->path = resolve(assetsDir_, file);
    struct stat st {};  // one look at the file: whether it is there, and its size for the manifest
    // Only a regular file counts as found: an empty name resolves to the assets directory itself
    // and so loads as silence.
    const bool found = ::stat(s->path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const auto bytes = found ? static_cast<std::uintmax_t>(st.st_size) : 0;
    if (!found) {
        if (!inMissingAssetFolder(assetsDir_, file))
            std::fprintf(stderr, "skelvane: sound \"%s\" not found (%s); it plays as silence\n", file.c_str(),
                         s->path.c_str());
        s->silent = true;
        return s;
    }
    // Start-up opens no sound: the manifest knows every length, and decoding waits for the first play.
    const char* unlisted = nullptr;
    std::optional<double> length = listedLength(file, bytes, unlisted);
    if (!length) {
        length = probeLengthMs(s->path);
        // unlisted is set only when the manifest was read but had no usable entry, so a missing
        // manifest doesn't bring a line for every sound.
        if (length && unlisted)
            std::fprintf(stderr, "skelvane: sound \"%s\" %s %s; its length is read from the file\n", file.c_str(),
                         unlisted, resolve(assetsDir_, kSoundLengthsFile).c_str());
    }
    // With no length from either source, the device mixer has to decode here, which can make this
    // load wait for the device to open.
    if (!prepare(*s, length)) {
        std::fprintf(stderr, "skelvane: sound \"%s\" cannot be decoded (%s); it plays as silence\n", file.c_str(),
                     s->path.c_str());
        s->silent = true;
        s->lengthMs = 0;
    }
    return s;
}

std::optional<double> ChannelAudio::listedLength(const std::string& file, std::uintmax_t bytes, const char*& why) {
    if (file.empty() || file[0] == '/') return std::nullopt;  // outside the assets: never listed
    if (!lengthsRead_) {
        // Set before the attempt, so a manifest that fails to load is neither read nor reported
        // again.
        lengthsRead_ = true;
        const std::string manifest = resolve(assetsDir_, kSoundLengthsFile);
        std::string problem = "cannot be read";
        if (std::ifstream in{manifest, std::ios::binary}) {
            std::stringstream text;
            text << in.rdbuf();
            lengths_ = parseSoundLengths(text.str(), problem);
        }
        if (!lengths_ && !inMissingAssetFolder(assetsDir_, kSoundLengthsFile))
            std::fprintf(stderr, "skelvane: the sound lengths file %s %s; each sound's length is read from its file\n",
                         manifest.c_str(), problem.c_str());
    }
    if (!lengths_) return std::nullopt;
    const auto it = lengths_->find(file);
    // The byte size stands in for the file's version: an entry measured at 5000 bytes is ignored
    // once the file has 5200.
    if (it != lengths_->end() && it->second.bytes == bytes) return it->second.ms;
    why = it == lengths_->end() ? "is not listed in" : "has changed since it was measured for";
    return std::nullopt;
}

void ChannelAudio::play(const Sound& s, PlayOptions o) {
    if (!s || !valid(o.channel)) return;
    const int ch = o.channel;
    deviceStop(ch);
    // Dropping the fade without touching volume brings back the level from before it: a channel
    // fading from 0.8 plays the new sound at 0.8, whereas stop() would have left it at 0.
    ch_[ch].fade.reset();
    const int loops = o.loops < 0 ? -1 : o.loops;
    nlohmann::json f{{"ch", ch}, {"file", s->file}, {"loops", loops}};
    if (o.fadeIn > 0) f["fadeIn"] = jsonNumber(o.fadeIn);
    trace_.emitJson("sound", f);
    ch_[ch].file = s->file;
    devicePlay(ch, s, loops, std::max(0.0, o.fadeIn), ch_[ch].volume);
}

nlohmann::json ChannelAudio::channelEvent(int channel) const {
    nlohmann::json f{{"ch", channel}};
    if (channel != 0 && deviceIsPlaying(channel)) f["file"] = ch_[channel].file;
    return f;
}

void ChannelAudio::stop(int channel) {
    if (channel != 0 && !valid(channel)) return;
    // Traced before deviceStop, because channelEvent names the file only while the channel is
    // still playing.
    trace_.emitJson("stop", channelEvent(channel));
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        // A stop during a fade finishes its lowering: the volume stays at 0.
        if (ch_[ch].fade) {
            ch_[ch].fade.reset();
            ch_[ch].volume = 0;
        }
    }
    deviceStop(channel);
}

void ChannelAudio::fadeOut(int channel, double ms) {
    if (channel != 0 && !valid(channel)) return;
    auto fade = channelEvent(channel);
    fade["time"] = jsonNumber(ms);
    trace_.emitJson("fade", fade);
    const double t = now();
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        // Fading channel 0 skips idle channels and keeps their volumes, but an idle channel
        // addressed by its own number drops to 0 at once.
        if (channel == 0 && !deviceIsPlaying(ch)) continue;
        Channel& c = ch_[ch];
        if (ms > 0 && deviceIsPlaying(ch)) {
            // Starts from the level reached so far, so a second fade doesn't jump: halfway through
            // a fade from 1, the new one begins at 0.5. The channel's stored volume stays as it
            // was until the fade ends.
            c.fade = Fade{t, ms, volumeAt(ch, t)};
            deviceFade(ch, ms);
        } else {
            c.fade.reset();
            c.volume = 0;
            deviceStop(ch);
        }
    }
}

void ChannelAudio::setVolume(int channel, double v) {
    if (channel != 0 && !valid(channel)) return;
    // Clamped before tracing, so a request for 1.5 is recorded and applied as 1.
    v = std::clamp(v, 0.0, 1.0);
    auto volume = channelEvent(channel);
    volume["volume"] = jsonNumber(v);
    trace_.emitJson("volume", volume);
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (channel != 0 && ch != channel) continue;
        // A running fade would otherwise hide the new volume from volumeAt and set it to 0 when it
        // ended.
        ch_[ch].fade.reset();
        ch_[ch].volume = v;
        deviceVolume(ch, v);
    }
}

// Falls linearly to 0: a fade from 0.8 over 400 ms gives k = 0.25 after 100 ms, hence 0.6. Past
// the end the clamp holds it at 0, so the answer is right even before update() has retired the
// fade.
double ChannelAudio::volumeAt(int ch, double t) const {
    const Channel& c = ch_[ch];
    if (!c.fade) return c.volume;
    const double k = c.fade->ms > 0 ? (t - c.fade->start) / c.fade->ms : 1;
    return std::clamp(c.fade->from * (1 - k), 0.0, 1.0);
}

double ChannelAudio::volume(int channel) const { return valid(channel) ? volumeAt(channel, now()) : 0; }

bool ChannelAudio::isPlaying(int channel) const {
    // Channel 0 asks whether anything is playing at all.
    if (channel == 0) {
        for (int ch = 1; ch <= kChannels; ++ch)
            if (deviceIsPlaying(ch)) return true;
        return false;
    }
    return valid(channel) && deviceIsPlaying(channel);
}

void ChannelAudio::rewind(const Sound& s) {
    if (!s) return;
    trace_.emit("rewind", {{"file", s->file}});
    deviceRewind(s);
}

void ChannelAudio::update(double nowMs) {
    // Stored first because now() falls back on it when no clock was set; with a clock, fades
    // follow the clock and not nowMs.
    now_ = nowMs;
    const double t = now();
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = ch_[ch];
        // Makes a finished fade permanent: one started at 400 for 1000 ms ends at the first update
        // from 1400 on, and the channel stays at 0 until setVolume raises it.
        if (c.fade && t >= c.fade->start + c.fade->ms) {
            c.fade.reset();
            c.volume = 0;
        }
    }
}

// The device mixer keeps a reference to trace, which must therefore outlive it.
std::unique_ptr<Audio> makeAudio(Trace& trace, const std::string& assetsDir, bool headless) {
    return headless ? makeSilentAudio(trace, assetsDir) : makeMixerAudio(trace, assetsDir);
}

}  // namespace eng
