#pragma once
// An in-memory clip: float samples in -1..1, interleaved when stereo.
#include <cstddef>
#include <vector>

namespace audiogen {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0.0; }
};

Pcm silence(double seconds, int rate = 44100, int channels = 1);
float peak(const Pcm& p);
float rms(const Pcm& p);
// Scales so the loudest sample sits at `target` (a silent clip stays silent).
void normalise(Pcm& p, float target);
// Short linear ramps at both ends so a clip never starts or stops with a click.
void fadeEdges(Pcm& p, double inSeconds, double outSeconds);
// A sound that ends: the last `seconds` fall away on a curve that is near silence well before the
// last sample, so nothing stops dead while still loud.
void fadeOutTail(Pcm& p, double seconds);
// Drops leading and trailing runs quieter than `threshold`, keeping `padSeconds` around the sound.
void trimSilence(Pcm& p, float threshold, double padSeconds);
// Mixes `src` (same rate and channel count) into `dst` from frame `at`, growing `dst` as needed.
void mixInto(Pcm& dst, const Pcm& src, std::size_t at, float gain = 1.0f);
// Rate change by cubic interpolation; also what shifts a voice's pitch and formants together.
Pcm resample(const Pcm& p, double factor, int outRate);
Pcm toMono(const Pcm& p);
// A gentle saturating limiter: transparent below about half scale.
void softLimit(Pcm& p, float drive = 1.0f);

}  // namespace audiogen
