/*
 * Creates, measures and reshapes clips of interleaved float samples. Level, fade and trim helpers
 * change the caller's clip in place, while silence, resample and toMono hand back a new one. Where
 * position matters, loops step by frame and reach a sample at frame * channels + channel, so
 * stereo channels stay paired. Durations in seconds become frame counts through the clip's own
 * rate, rounded down.
 */
#include "tools/audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

Pcm silence(double seconds, int rate, int channels) {
    Pcm p;
    p.rate = rate;
    p.channels = channels;
    // The frame count is truncated before multiplying by channels, so a stereo clip never ends on
    // half a frame. Negative durations give an empty clip.
    p.samples.assign(std::size_t(std::max(0.0, seconds) * rate) * channels, 0.0f);
    return p;
}

float peak(const Pcm& p) {
    float m = 0;
    for (float s : p.samples) m = std::max(m, std::fabs(s));
    return m;
}

float rms(const Pcm& p) {
    if (p.samples.empty()) return 0;
    // Summing in double keeps small squares from being lost against a large total in a long clip.
    double acc = 0;
    for (float s : p.samples) acc += double(s) * s;
    return float(std::sqrt(acc / p.samples.size()));
}

void normalise(Pcm& p, float target) {
    const float m = peak(p);
    // Keeps a silent or nearly silent clip from being divided by zero or blown up into noise.
    if (m < 1e-9f) return;
    const float g = target / m;
    for (float& s : p.samples) s *= g;
}

void fadeEdges(Pcm& p, double inSeconds, double outSeconds) {
    const std::size_t n = p.frames();
    // Both ramps are capped at the clip length, so a very short clip gets overlapping fades that
    // multiply. At 44100 Hz, 0.01 s is 441 frames. A zero-length ramp skips its loop and never
    // divides by zero.
    const std::size_t fin = std::min(n, std::size_t(inSeconds * p.rate));
    const std::size_t fout = std::min(n, std::size_t(outSeconds * p.rate));
    for (std::size_t i = 0; i < fin; ++i)
        for (int c = 0; c < p.channels; ++c) p.samples[i * p.channels + c] *= float(i) / fin;
    for (std::size_t i = 0; i < fout; ++i)
        for (int c = 0; c < p.channels; ++c) p.samples[(n - 1 - i) * p.channels + c] *= float(i) / fout;
}

void fadeOutTail(Pcm& p, double seconds) {
    const std::size_t n = p.frames();
    const std::size_t len = std::min(n, std::size_t(seconds * p.rate));
    for (std::size_t i = 0; i < len; ++i) {
        const float left = float(i) / float(len);  // 1 at the fade's start, 0 at the last sample
        // Cubing makes the level drop early: halfway through the fade the gain is already 0.125.
        const float g = left * left * left;
        for (int c = 0; c < p.channels; ++c) p.samples[(n - 1 - i) * p.channels + c] *= g;
    }
}

void trimSilence(Pcm& p, float threshold, double padSeconds) {
    const std::size_t n = p.frames();
    // Starting first at n marks "nothing found", as no real frame index reaches it. Any one
    // channel above the threshold keeps the whole frame.
    std::size_t first = n, last = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < p.channels; ++c)
            if (std::fabs(p.samples[i * p.channels + c]) > threshold) {
                first = std::min(first, i);
                last = std::max(last, i);
            }
    if (first >= n) return;  // nothing above the threshold: leave it for the caller to notice
    const std::size_t pad = std::size_t(padSeconds * p.rate);
    // The indices are unsigned, so subtracting a pad larger than first would wrap to a huge value.
    first = first > pad ? first - pad : 0;
    last = std::min(n - 1, last + pad);
    p.samples = std::vector<float>(p.samples.begin() + first * p.channels,
                                   p.samples.begin() + (last + 1) * p.channels);
}

void mixInto(Pcm& dst, const Pcm& src, std::size_t at, float gain) {
    // Growth happens before mixing and fills with zeros, so a gap between the old end and `at` is
    // silent.
    const std::size_t need = (at + src.frames()) * dst.channels;
    if (dst.samples.size() < need) dst.samples.resize(need, 0.0f);
    for (std::size_t i = 0; i < src.samples.size(); ++i) dst.samples[at * dst.channels + i] += src.samples[i] * gain;
}

Pcm resample(const Pcm& p, double factor, int outRate) {
    // factor > 1 raises pitch (plays faster); outRate only relabels the grid.
    Pcm out;
    out.rate = outRate;
    out.channels = p.channels;
    const std::size_t n = p.frames();
    if (n == 0) return out;
    // Input frames advanced per output frame. Going from 22050 to 44100 Hz at factor 1 gives 0.5,
    // doubling the frames; factor 2 at an unchanged rate gives 2, halving them.
    const double step = factor * double(p.rate) / outRate;
    const std::size_t m = std::size_t(double(n - 1) / step);
    out.samples.resize(m * p.channels);
    auto at = [&](long i, int c) {
        // The four-point curve reads one frame before and two after x, so the ends repeat the edge
        // frame instead of reading outside the clip.
        i = std::clamp<long>(i, 0, long(n) - 1);
        return p.samples[std::size_t(i) * p.channels + c];
    };
    for (std::size_t j = 0; j < m; ++j) {
        const double x = j * step;
        const long i = long(x);
        const float t = float(x - i);
        for (int c = 0; c < p.channels; ++c) {
            const float y0 = at(i - 1, c), y1 = at(i, c), y2 = at(i + 1, c), y3 = at(i + 2, c);
            // Catmull-Rom
            const float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            const float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            const float cc = -0.5f * y0 + 0.5f * y2;
            // The cubic passes through y1 at t = 0 and y2 at t = 1, so neighbouring segments join
            // without a step.
            out.samples[j * p.channels + c] = ((a * t + b) * t + cc) * t + y1;
        }
    }
    return out;
}

Pcm toMono(const Pcm& p) {
    if (p.channels == 1) return p;
    Pcm out;
    out.rate = p.rate;
    out.channels = 1;
    out.samples.resize(p.frames());
    for (std::size_t i = 0; i < p.frames(); ++i) {
        float acc = 0;
        for (int c = 0; c < p.channels; ++c) acc += p.samples[i * p.channels + c];
        out.samples[i] = acc / p.channels;
    }
    return out;
}

void softLimit(Pcm& p, float drive) {
    for (float& s : p.samples) {
        const float x = s * drive;
        // The knee has slope 1 where it meets the straight part, so there is no corner at 0.5. An
        // input of 1.0 comes out near 0.88, and copysign restores the polarity.
        const float ax = std::fabs(x);
        // Linear up to 0.5, then a tanh knee that never reaches 1.
        s = ax <= 0.5f ? x : std::copysign(0.5f + 0.5f * std::tanh((ax - 0.5f) * 2.0f), x);
    }
}

}  // namespace audiogen
