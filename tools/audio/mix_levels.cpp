/*
 * Measures a clip's loudness and scales its samples in place by a single gain, so the balance
 * within the clip is kept.
 */
#include "tools/audio/mix_levels.h"

#include <cmath>

#include "tools/audio/loudness.h"

namespace audiogen::mix {

namespace {
double loudnessOf(const Pcm& p) {
    if (p.channels <= 0 || p.samples.empty()) return -200;
    return integratedLoudness(p.samples.data(), p.samples.size() / p.channels, p.channels, p.rate);
}

void changeLoudness(Pcm& p, double byLu) {
    // 20 dB per factor of ten: +6 LU roughly doubles the samples.
    const float gain = float(std::pow(10.0, byLu / 20.0));
    for (float& s : p.samples) s *= gain;
}
}  // namespace

void setLoudness(Pcm& p, double lufs, float peakCap) {
    const double now = loudnessOf(p);
    if (now < -150) return;  // silence stays silence
    changeLoudness(p, lufs - now);
    // The cap wins over the target, so a peaky clip can end up quieter.
    if (peak(p) > peakCap) normalise(p, peakCap);
}

void capLoudness(Pcm& p, double lufs) {
    const double now = loudnessOf(p);
    if (now > lufs) changeLoudness(p, lufs - now);
}

}  // namespace audiogen::mix
