#pragma once
// Sounds and music streams on numbered channels 1..32, always addressed by number.
// Headless: no device; every call goes to the trace and is-playing answers from the sound's length.
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Trace;


// A loaded sound or stream. Null means absent: playing it does nothing.
struct SoundData;
using Sound = std::shared_ptr<SoundData>;

struct PlayOptions {
    int channel = 0;      // 1..32; 0 or out of range plays nothing
    int loops = 0;        // 0 once, n extra times, -1 forever
    double fadeIn = 0;    // ms
};

class Audio {
public:
    virtual ~Audio() = default;
    // A missing or undecodable file gives one clear stderr line and a silent sound, never null.
    virtual Sound loadSound(const std::string& file) = 0;   // decoded whole
    virtual Sound loadStream(const std::string& file) = 0;  // music, streamed
    virtual void play(const Sound& s, PlayOptions o) = 0;   // stops the channel's current sound first
    virtual void stop(int channel) = 0;                     // 0 stops every channel
    virtual void fadeOut(int channel, double ms) = 0;       // leaves the channel's volume lowered
    virtual void setVolume(int channel, double v) = 0;      // 0..1
    virtual double volume(int channel) const = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void rewind(const Sound& s) = 0;                // a stream starts from its beginning next time
    virtual void update(double nowMs) = 0;                  // fades and end-of-sound bookkeeping
    // The virtual clock, so calls made between two updates see the current time (optional: without
    // it the time of the last update is used).
    virtual void setClock(std::function<double()> now) {}
    // Opens the sound device on a thread of its own while start-up goes on (call it once nothing
    // else initialises SDL); whatever needs the device first waits for it. awaitDevice waits for
    // that thread, before SDL is shut down.
    virtual void startDevice() {}
    virtual void awaitDevice() {}
    static constexpr int kChannels = 32;
};

// The SDL_mixer device (window) or the traced silent mixer (headless). assetsDir prefixes file names.
std::unique_ptr<Audio> makeAudio(Trace& trace, const std::string& assetsDir, bool headless);

const std::string& soundFile(const Sound& s);   // the name the game loaded it by ("" when null)
double soundLengthMs(const Sound& s);           // 0 when unknown or silent

}  // namespace eng
