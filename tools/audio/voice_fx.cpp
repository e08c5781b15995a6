/*
 * Sample-by-sample voice treatments that can be chained, since each leaves its result in the clip
 * it was given. Modulators compute a gain or delay from the sample index and rate, while filters
 * and envelopes carry state from one sample to the next within a call. Time is counted in samples,
 * not frames, which is why the clip must be mono. The noise-based ones draw from the caller's
 * generator, so their order affects the result.
 */
#include "tools/audio/voice_fx.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

void ringModulate(Pcm& p, double carrierHz, double mix, double wobbleHz, double wobbleDepth) {
    double phase = 0;
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        const double t = double(i) / p.rate;
        const double hz = carrierHz * (1.0 + wobbleDepth * std::sin(kTwoPi * wobbleHz * t));
        // Phase is accumulated in cycles, so a wobbling carrier changes frequency smoothly instead
        // of jumping in phase.
        phase += hz / p.rate;
        const float c = float(std::sin(kTwoPi * phase));
        p.samples[i] = float(p.samples[i] * ((1.0 - mix) + mix * c));
    }
}

void vibrato(Pcm& p, double rateHz, double depth) {
    // The delay swings between 0 and twice this value, and its steepest slope equals `depth`,
    // which sets the pitch swing. With depth 0.03 at 5 Hz and 44100 Hz it is about 42 samples.
    // rateHz must not be zero.
    const double maxDelay = depth * p.rate / (kTwoPi * rateHz);
    const std::vector<float> in = p.samples;
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double d = maxDelay * (1.0 + std::sin(kTwoPi * rateHz * double(i) / p.rate));
        const double x = double(i) - d;
        // Early on, the delay can point before the clip starts, where there is only silence.
        if (x < 0) { p.samples[i] = 0; continue; }
        const std::size_t j = std::size_t(x);
        const float t = float(x - j);
        const float a = in[j], b = j + 1 < n ? in[j + 1] : 0.0f;
        p.samples[i] = a + (b - a) * t;
    }
}

void tremolo(Pcm& p, double rateHz, double depth, bool choppy) {
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        double s = std::sin(kTwoPi * rateHz * double(i) / p.rate);
        if (choppy) s = std::tanh(s * 4.0);
        // The gain runs from 1 at the top of the wave down to 1 - depth at the bottom, so depth
        // 0.6 dips to 0.4.
        p.samples[i] = float(p.samples[i] * (1.0 - depth * 0.5 * (1.0 - s)));
    }
}

void growl(Pcm& p, Rng& rng, double roughness) {
    // A wandering 25-45 Hz flutter, like a throat rattling under the voice.
    Biquad smooth = Biquad::lowpass(p.rate, 60.0);
    double phase = 0;
    for (float& s : p.samples) {
        // Low-passing the noise at 60 Hz makes the flutter rate drift rather than jump on each
        // sample; the factor of 8 makes up for level lost in the filter.
        const double jitter = smooth.process(rng.noise()) * 8.0;
        phase += (32.0 + 12.0 * jitter) / p.rate;
        const double flutter = 0.5 + 0.5 * std::sin(kTwoPi * phase);
        // At roughness 0.5 the gain moves between 0.5 and 1.3.
        s = float(s * (1.0 - roughness + roughness * flutter * 1.6));
    }
    saturate(p, 2.5 + 3.0 * roughness);
    filterLow(p, 2600);
}

void metallic(Pcm& p, double delayMs, double feedback) {
    // At least one sample of delay, so the feedback below reads an output that is already
    // computed. Feedback needs a magnitude below 1 for the ringing to die away.
    const std::size_t d = std::max<std::size_t>(1, std::size_t(delayMs * p.rate / 1000.0));
    std::vector<float> out(p.samples.size(), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = p.samples[i] + (i >= d ? float(feedback) * out[i - d] : 0.0f);
    p.samples = std::move(out);
}

void crush(Pcm& p, int bits, int hold) {
    // Steps per unit of amplitude: 4 bits give 8, so 0.3 rounds to 0.25. bits must be at least 1.
    const float levels = float(1 << (bits - 1));
    float held = 0;
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        if (i % std::size_t(std::max(1, hold)) == 0) held = std::round(p.samples[i] * levels) / levels;
        p.samples[i] = held;
    }
}

void echo(Pcm& p, double delayMs, double gain) {
    const std::size_t d = std::size_t(delayMs * p.rate / 1000.0);
    const std::size_t n = p.samples.size();
    p.samples.resize(n + 2 * d, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        p.samples[i + d] += float(gain) * p.samples[i];
    }
    for (std::size_t i = 0; i < n; ++i) p.samples[i + 2 * d] += float(gain * gain * 0.5) * p.samples[i];
}

void saturate(Pcm& p, double drive) {
    // Dividing by this keeps a full-scale input at full scale whatever the drive, which must not
    // be zero.
    const double norm = std::tanh(drive);
    for (float& s : p.samples) s = float(std::tanh(s * drive) / norm);
}

void filterLow(Pcm& p, double hz) {
    Biquad f = Biquad::lowpass(p.rate, hz);
    for (float& s : p.samples) s = f.process(s);
}

void filterHigh(Pcm& p, double hz) {
    Biquad f = Biquad::highpass(p.rate, hz);
    for (float& s : p.samples) s = f.process(s);
}

void breath(Pcm& p, Rng& rng, double amount, double centreHz) {
    Biquad band = Biquad::bandpass(p.rate, centreHz, 0.8);
    double env = 0;
    // The envelope rises with a 5 ms time constant and falls with 80 ms, so breath follows onsets
    // quickly and lingers after them.
    const double attack = 1.0 - std::exp(-1.0 / (0.005 * p.rate)), release = 1.0 - std::exp(-1.0 / (0.08 * p.rate));
    for (float& s : p.samples) {
        // Loudness is read before noise is added to the sample, so the breath never feeds its own
        // envelope.
        const double a = std::fabs(s);
        env += (a > env ? attack : release) * (a - env);
        s += float(amount * env * band.process(rng.noise()) * 3.0);
    }
}

}  // namespace audiogen
