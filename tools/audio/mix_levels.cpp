/*
 * Scales a clip by a single gain, so its dynamics keep their shape; near-silent clips are left
 * alone to avoid dividing by almost zero.
 */
#include "tools/audio/mix_levels.h"

#include <cmath>

namespace audiogen::mix {

void setLoudness(Pcm& p, double dbfs, float peakCap) {
    const float level = rms(p);
    if (level < 1e-9f) return;
    const float gain = float(std::pow(10.0, dbfs / 20.0)) / level;
    for (float& s : p.samples) s *= gain;
    if (peak(p) > peakCap) normalise(p, peakCap);
}

}  // namespace audiogen::mix
