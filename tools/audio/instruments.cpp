/*
 * Adds synthesised notes and drum hits to a canvas, computing them sample by sample from a time
 * that starts at zero with the note. The instruments share one loop, which turns a Place into a
 * start frame, gain and pan and asks the instrument's lambda for the next sample. Phases, filters
 * and the string's delay line are local to a call, so overlapping notes do not disturb one
 * another. What they do share is the caller's Rng: the noise-based instruments draw from it frame
 * by frame, so reordering calls or changing a note's length changes the noise that later notes
 * get.
 */
#include "tools/audio/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audiogen {

namespace {

// Runs `sample(t)` for every frame of a note of `seconds` and adds it in.
template <class F>
void render(Canvas& c, const Place& at, double seconds, F&& sample) {
    // The lambda runs once per frame in rising time order, which lets it advance a phase or filter
    // as it goes. The frame count is cut to a whole number: 0.5 s at 44100 Hz is 22050 frames, and
    // a length of zero or less adds nothing.
    const long start = c.frameAt(at.start);
    const long n = long(seconds * c.rate());
    const double dt = 1.0 / c.rate();
    for (long i = 0; i < n; ++i) c.add(start + i, at.gain * float(sample(i * dt)), at.pan);
}

// Falls to about 0.37 after tau seconds and 0.05 after three times tau. Negative t gives more than
// 1, so delayed parts must check that they have begun.
double decay(double t, double tau) { return std::exp(-t / tau); }

}  // namespace

// With punch 1 the pitch drops from 158 Hz towards 48 Hz, passing about 88 Hz after 0.035 s. The
// phase is summed frame by frame because the frequency moves; multiplying the current frequency by
// t would bend the pitch wrongly. The tanh rounds off the peaks and keeps the result within 0.95.
void kick(Canvas& c, Place at, double punch) {
    double phase = 0;
    render(c, at, 0.45, [&](double t) {
        const double hz = 48.0 + 110.0 * punch * std::exp(-t / 0.035);
        phase += hz / c.rate();
        const double body = std::sin(kTwoPi * phase) * decay(t, 0.16);
        const double click = std::sin(kTwoPi * 1800.0 * t) * decay(t, 0.002) * 0.3 * punch;
        return std::tanh(1.6 * (body + click)) * 0.95;
    });
}

void snare(Canvas& c, Place at, Rng& rng, double body, double length) {
    Biquad hp = Biquad::highpass(c.rate(), 1200);
    Biquad bp = Biquad::peaking(c.rate(), 4000, 1.0, 6);
    // The noise fades in proportion to length while the tone keeps its own 0.05 s decay. At the
    // default 0.18 the hit runs 0.45 s, by when the noise is down to about 0.4%, so the cut-off is
    // not heard.
    render(c, at, length * 2.5, [&](double t) {
        const double noise = bp.process(hp.process(rng.noise())) * decay(t, length * 0.45);
        const double tone = (std::sin(kTwoPi * 185.0 * t) + 0.5 * std::sin(kTwoPi * 330.0 * t)) * decay(t, 0.05) * body;
        return 0.55 * noise + 0.45 * tone;
    });
}

void clap(Canvas& c, Place at, Rng& rng) {
    Biquad bp = Biquad::bandpass(c.rate(), 1500, 1.2);
    render(c, at, 0.3, [&](double t) {
        // Three quick smacks and a short tail: several hands not quite together.
        double env = 0;
        // Taking the maximum instead of the sum keeps the envelope at 1 or below where smacks
        // overlap. At 0.03 s the last smack has fallen to about 0.26, so the tail takes over at
        // 0.6.
        for (double s : {0.0, 0.011, 0.022}) if (t >= s) env = std::max(env, decay(t - s, 0.006));
        if (t >= 0.03) env = std::max(env, 0.6 * decay(t - 0.03, 0.07));
        return bp.process(rng.noise()) * env * 2.2;
    });
}

void hat(Canvas& c, Place at, Rng& rng, bool open) {
    Biquad hp = Biquad::highpass(c.rate(), 7000);
    Biquad hp2 = Biquad::highpass(c.rate(), 5000);
    const double tau = open ? 0.12 : 0.018;
    // Six decay times bring the level down to about 0.25%: a closed hat lasts 0.108 s, an open one
    // 0.72 s.
    render(c, at, tau * 6, [&](double t) {
        // Inharmonic squares like a real cymbal's clangour, plus noise.
        double metal = 0;
        // The factor 2 makes the squares sound an octave above the listed numbers, so 205.3 gives
        // 410.6 Hz. Six of them sum to between -6 and 6, hence the small 0.08 weight beside the
        // noise.
        for (double f : {205.3, 304.4, 369.6, 522.7, 540.0, 800.0})
            metal += std::fmod(t * f * 2.0, 1.0) < 0.5 ? 1.0 : -1.0;
        return hp2.process(hp.process(float(0.7 * rng.noise() + 0.08 * metal))) * decay(t, tau) * 0.8;
    });
}

void cymbal(Canvas& c, Place at, Rng& rng, double length) {
    Biquad hp = Biquad::highpass(c.rate(), 4000);
    Biquad peak = Biquad::peaking(c.rate(), 9000, 0.7, 5);
    render(c, at, length, [&](double t) {
        double metal = 0;
        for (double f : {263.0, 400.0, 421.0, 474.0, 587.0, 845.0})
            metal += std::sin(kTwoPi * f * 3.1 * t + 3.0 * std::sin(kTwoPi * f * 1.7 * t));
        // The 2 ms ramp starts the sound from zero so it does not click; the decay scales with
        // length, leaving about 4% at the end.
        const double env = std::min(1.0, t / 0.002) * decay(t, length * 0.3);
        return peak.process(hp.process(float(rng.noise() * 0.8 + metal * 0.06))) * env * 0.7;
    });
}

void tom(Canvas& c, Place at, double hz) {
    double phase = 0;
    render(c, at, 0.5, [&](double t) {
        // The pitch starts half as high again and settles on hz: a 180 Hz tom begins at 270 Hz.
        phase += hz * (1.0 + 0.5 * std::exp(-t / 0.03)) / c.rate();
        return std::sin(kTwoPi * phase) * decay(t, 0.14);
    });
}

void shaker(Canvas& c, Place at, Rng& rng) {
    Biquad bp = Biquad::bandpass(c.rate(), 6500, 1.5);
    render(c, at, 0.09, [&](double t) {
        // Squared below, this half sine swells from zero to its peak at 0.045 s and back to zero
        // at 0.09 s, so the grain has no hard edge.
        const double env = std::sin(3.141592653589793 * std::min(1.0, t / 0.09));
        return bp.process(rng.noise()) * env * env * 1.4;
    });
}

void bass(Canvas& c, Place at, double midi, double hold, int timbre) {
    const double hz = midiToHz(midi);
    SweepFilter filter(c.rate());
    Adsr env{0.004, 0.12, 0.75, 0.05};
    double phase = 0;
    // Phase is counted in cycles, from 0 up to 1, and inc is the part of a cycle that passes in
    // one frame; the wave functions need both.
    const double inc = hz / c.rate();
    render(c, at, env.length(hold), [&](double t) {
        phase = std::fmod(phase + inc, 1.0);
        const double e = env.at(t, hold);
        switch (timbre) {
        case 1: {  // hollow square, plucky filter
            const double v = squareWave(phase, inc, 0.5);
            // The cutoff falls from 2500 Hz towards 300 Hz, which makes the pluck.
            return filter.lowpass(float(v), 300 + 2200 * std::exp(-t / 0.08), 1.2) * e * 0.8;
        }
        case 2: {  // round sub with a little grit
            // Overtones on a wrapped phase must be whole multiples, or the wave would jump at each
            // wrap.
            const double v = std::sin(kTwoPi * phase) + 0.25 * std::sin(2 * kTwoPi * phase);
            return std::tanh(1.5 * v) * e * 0.85;
        }
        default: {  // synth saw
            const double v = sawWave(phase, inc) + 0.6 * std::sin(kTwoPi * phase);
            return filter.lowpass(float(v), 220 + 1800 * std::exp(-t / 0.12), 1.6) * e * 0.7;
        }
        }
    });
}

void pluck(Canvas& c, Place at, double midi, double hold, Rng& rng, double brightness) {
    // Karplus-Strong string: a noise burst in a tuned, gently damped delay loop.
    const double hz = midiToHz(midi);
    // One trip round the line is one period of the note: 440 Hz at 44100 Hz gives 100 cells. The
    // minimum of 2 keeps a separate neighbour to average with.
    const std::size_t len = std::max<std::size_t>(2, std::size_t(c.rate() / hz));
    std::vector<float> line(len);
    Biquad pre = Biquad::lowpass(c.rate(), 1500 + 6000 * brightness);
    for (float& s : line) s = pre.process(rng.noise());
    std::size_t pos = 0;
    const double loss = 0.999 - 0.004 * (1.0 - brightness);  // duller strings die away sooner
    const double release = hold + 0.6;
    render(c, at, release + 0.25, [&](double t) {
        const float out = line[pos];
        const float next = line[(pos + 1) % len];
        // Averaging with the next cell dulls the string a little on each trip, so high partials
        // die first. After release the extra 0.98 damps it quickly, like a hand laid on the
        // string.
        line[pos] = float(0.5 * (out + next) * loss * (t > release ? 0.98 : 1.0));
        pos = (pos + 1) % len;
        // Fades linearly over the last 0.05 s, as the string may still be sounding when the note
        // ends.
        return out * 1.1 * std::min(1.0, (release + 0.25 - t) / 0.05);
    });
}

void bell(Canvas& c, Place at, double midi, double hold, double ratio, double index) {
    const double hz = midiToHz(midi);
    const double length = std::max(0.6, hold + 1.2);
    render(c, at, length, [&](double t) {
        // The modulation fades faster than a long note does, so the strike is bright and the ring
        // nearly pure. A ratio that is not whole, such as 3.5, gives the inharmonic partials of a
        // bell.
        const double mod = index * decay(t, 0.4) * std::sin(kTwoPi * hz * ratio * t);
        const double env = std::min(1.0, t / 0.002) * decay(t, length * 0.28);
        return std::sin(kTwoPi * hz * t + mod) * env * 0.6;
    });
}

void epiano(Canvas& c, Place at, double midi, double hold) {
    const double hz = midiToHz(midi);
    Adsr env{0.003, 0.9, 0.35, 0.25};
    render(c, at, env.length(hold), [&](double t) {
        // Soft tine: a mild FM bark at the attack that fades to an almost pure tone.
        const double mod = (0.9 * decay(t, 0.15) + 0.15) * std::sin(kTwoPi * hz * t);
        const double tine = 0.12 * std::sin(kTwoPi * hz * 7.0 * t) * decay(t, 0.03);
        return (std::sin(kTwoPi * hz * t + mod) + tine) * env.at(t, hold) * 0.55;
    });
}

void marimba(Canvas& c, Place at, double midi) {
    const double hz = midiToHz(midi);
    render(c, at, 0.9, [&](double t) {
        const double env = std::min(1.0, t / 0.001);
        // The higher partials die much sooner than the fundamental, leaving a woody knock and then
        // a plain tone. There is no hold: the bar rings for 0.9 s whatever the note's length.
        return (std::sin(kTwoPi * hz * t) * decay(t, 0.28) + 0.35 * std::sin(kTwoPi * hz * 3.93 * t) * decay(t, 0.05) +
                0.15 * std::sin(kTwoPi * hz * 9.2 * t) * decay(t, 0.012)) * env * 0.7;
    });
}

void lead(Canvas& c, Place at, double midi, double hold, int timbre) {
    const double hz = midiToHz(midi);
    SweepFilter filter(c.rate());
    Adsr env{0.008, 0.2, 0.7, 0.08};
    double phase = 0;
    render(c, at, env.length(hold), [&](double t) {
        // Vibrato creeps in on held notes, as a player would.
        const double vib = 1.0 + 0.006 * std::min(1.0, std::max(0.0, t - 0.15) / 0.2) * std::sin(kTwoPi * 5.5 * t);
        const double inc = hz * vib / c.rate();
        phase = std::fmod(phase + inc, 1.0);
        double v;
        switch (timbre) {
        case 1: v = squareWave(phase, inc, 0.25); break;                                           // thin pulse
        case 2: v = std::sin(kTwoPi * phase) + 0.3 * std::sin(3 * kTwoPi * phase); break;          // flute-ish
        // Both saws run at the same pitch, 0.37 of a cycle apart, so they colour the tone without
        // beating.
        case 3: v = 0.5 * (sawWave(phase, inc) + sawWave(std::fmod(phase * 1.0 + 0.37, 1.0), inc)); break;
        default: v = squareWave(phase, inc, 0.5); break;                                           // square
        }
        const double bright = timbre == 2 ? 5000.0 : 1800.0 + 3500.0 * std::exp(-t / 0.25);
        return filter.lowpass(float(v), bright, 0.9) * env.at(t, hold) * 0.45;
    });
}

void brass(Canvas& c, Place at, double midi, double hold) {
    const double hz = midiToHz(midi);
    SweepFilter filter(c.rate());
    Adsr env{0.03, 0.2, 0.8, 0.12};
    double p1 = 0, p2 = 0;
    render(c, at, env.length(hold), [&](double t) {
        // The two saws sit 0.3% above and below the note; at 440 Hz they beat about 2.6 times a
        // second, like two players.
        p1 = std::fmod(p1 + hz * 1.003 / c.rate(), 1.0);
        p2 = std::fmod(p2 + hz * 0.997 / c.rate(), 1.0);
        const double v = 0.5 * (sawWave(p1, hz / c.rate()) + sawWave(p2, hz / c.rate()));
        const double e = env.at(t, hold);
        // The cutoff follows the envelope, so the tone brightens as it gets louder.
        return filter.lowpass(float(v), 400 + 3500 * e * std::min(1.0, t / 0.05), 1.0) * e * 0.5;
    });
}

void pad(Canvas& c, Place at, double midi, double hold, int timbre) {
    const double hz = midiToHz(midi);
    Biquad lp = Biquad::lowpass(c.rate(), timbre == 1 ? 1400 : 2400, 0.8);
    Adsr env{0.25, 0.5, 0.8, 0.5};
    // Spread starting phases keep the three detuned voices from peaking together at the attack.
    double ph[3] = {0.0, 0.31, 0.67};
    const double detune[3] = {0.996, 1.0, 1.004};
    render(c, at, env.length(hold), [&](double t) {
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double inc = hz * detune[k] / c.rate();
            ph[k] = std::fmod(ph[k] + inc, 1.0);
            v += timbre == 1 ? std::sin(kTwoPi * ph[k]) + 0.2 * std::sin(2 * kTwoPi * ph[k]) : sawWave(ph[k], inc);
        }
        return lp.process(float(v / 3.0)) * env.at(t, hold) * 0.35;
    });
}

void ding(Canvas& c, Place at, double hz, double length) {
    render(c, at, length, [&](double t) {
        // Decay times are fractions of length, so a longer ding keeps the same shape, stretched.
        const double env = std::min(1.0, t / 0.002) * decay(t, length * 0.3);
        return (std::sin(kTwoPi * hz * t) + 0.5 * std::sin(kTwoPi * hz * 2.76 * t) * decay(t, length * 0.12) +
                0.25 * std::sin(kTwoPi * hz * 5.4 * t) * decay(t, length * 0.05)) * env * 0.5;
    });
}

}  // namespace audiogen
