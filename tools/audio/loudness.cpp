/*
 * Filters each channel in two stages, squares and sums the results per frame, then averages that
 * power over overlapping blocks and gates the averages twice. Filter state lives within one call,
 * so separate calls do not affect each other.
 */
#include "tools/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audiogen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSilence = -200;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    // The order matters: z1 takes the old z2, so z2 is updated last.
    double process(double x) {  // transposed direct form II
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages, taken from their analogue prototypes so any sample rate gets the curve
// the standard tabulates at 48 kHz.
Biquad headShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad earHighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate), a0 = 1.0 + k / q + k * k;
    // The numerator sums to zero, so a constant offset dies away instead of counting as loudness.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence; }

}  // namespace

double integratedLoudness(const float* samples, std::size_t frames, int channels, int rate) {
    if (!samples || frames == 0 || channels <= 0 || rate <= 0) return kSilence;
    // K-weighted power per frame, summed over the channels (all front channels weigh 1).
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        // Fresh filters for each channel, or one channel's tail would leak into the next.
        Biquad shelf = headShelf(rate), pass = earHighPass(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = pass.process(shelf.process(samples[i * channels + ch]));
            power[i] += y * y;
        }
    }
    // Doubling adds about 3 LU, matching a stereo clip with two identical channels.
    if (channels == 1)
        for (double& p : power) p *= 2;  // the same signal from both speakers

    // At 44100 Hz a block is 17640 frames and a step 4410, so neighbours overlap by three
    // quarters.
    const std::size_t block = std::size_t(std::lround(0.4 * rate)), step = std::size_t(std::lround(0.1 * rate));
    std::vector<double> blocks;
    if (frames < block) {
        double sum = 0;
        for (double p : power) sum += p;
        blocks.push_back(sum / double(frames));
    } else {
        // Running totals make each block's sum one subtraction; leftover frames too few to fill a
        // block are not measured.
        std::vector<double> prefix(frames + 1, 0.0);
        for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
        for (std::size_t at = 0; at + block <= frames; at += step)
            blocks.push_back((prefix[at + block] - prefix[at]) / double(block));
    }
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        std::size_t n = 0;
        for (double z : blocks)
            if (lufs(z) > threshold) {
                sum += z;
                ++n;
            }
        return n ? sum / double(n) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    // Zero here means no block passed the first gate.
    if (absolute <= 0) return kSilence;
    // With a first mean of -20, only blocks above -30 count.
    return lufs(gatedMean(lufs(absolute) - 10.0));
}

}  // namespace audiogen
