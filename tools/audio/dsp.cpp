/*
 * Supplies the pieces a sound is built from sample by sample: seeded random numbers, filters, an
 * envelope, a reverb and band-limited waves. The generator, the filters and the room carry state
 * between calls, so the order of calls shapes the result. The waves and the envelope depend only
 * on their arguments, and addRoom is the one step here that works on a whole clip.
 */
#include "tools/audio/dsp.h"

#include <algorithm>

namespace audiogen {

// An FNV-1a style hash, xor then multiply for each byte; the salt shifts the starting value, so
// one name can seed several streams.
Rng Rng::forName(std::string_view name, std::uint64_t salt) {
    std::uint64_t h = 1469598103934665603ull ^ salt;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return Rng(h);
}

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, all a double holds exactly, and scales by 2^-53, so the result stays
// below 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

// Needs a <= b: pick(0, 4) takes the remainder by 5, while b = a - 1 would divide by zero.
int Rng::pick(int a, int b) { return a + int(next() % std::uint64_t(b - a + 1)); }

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {
struct Coeffs { double b0, b1, b2, a0, a1, a2; };
}

// Dividing by a0 here lets process() do without it. The delay state starts at zero.
#define AUDIOGEN_BIQUAD(c)                                              \
    Biquad f;                                                           \
    f.b0_ = c.b0 / c.a0; f.b1_ = c.b1 / c.a0; f.b2_ = c.b2 / c.a0;       \
    f.a1_ = c.a1 / c.a0; f.a2_ = c.a2 / c.a0;                            \
    return f

Biquad Biquad::lowpass(double rate, double hz, double q) {
    // The cap, 19845 Hz at a rate of 44100, holds w below pi, so al stays positive for a positive
    // q.
    const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, cw = std::cos(w), al = std::sin(w) / (2 * q);
    const Coeffs c{(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + al, -2 * cw, 1 - al};
    AUDIOGEN_BIQUAD(c);
}

Biquad Biquad::highpass(double rate, double hz, double q) {
    const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, cw = std::cos(w), al = std::sin(w) / (2 * q);
    const Coeffs c{(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + al, -2 * cw, 1 - al};
    AUDIOGEN_BIQUAD(c);
}

Biquad Biquad::bandpass(double rate, double hz, double q) {
    const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, cw = std::cos(w), al = std::sin(w) / (2 * q);
    const Coeffs c{al, 0, -al, 1 + al, -2 * cw, 1 - al};
    AUDIOGEN_BIQUAD(c);
}

Biquad Biquad::peaking(double rate, double hz, double q, double gainDb) {
    // The square root of the linear gain, since the centre is boosted by A * A: 12 dB gives A near
    // 2 and a peak near 4.
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w = kTwoPi * std::min(hz, rate * 0.45) / rate, cw = std::cos(w), al = std::sin(w) / (2 * q);
    const Coeffs c{1 + al * A, -2 * cw, 1 - al * A, 1 + al / A, -2 * cw, 1 - al / A};
    AUDIOGEN_BIQUAD(c);
}
#undef AUDIOGEN_BIQUAD

// Both public filters advance this one state, so a SweepFilter should get a single call per
// sample.
void SweepFilter::step(float x, double hz, double resonance) {
    // Chamberlin SVF, run twice per sample for stability at high cutoffs.
    const double f = 2.0 * std::sin(3.141592653589793 * std::clamp(hz, 20.0, rate_ * 0.2) / (2.0 * rate_));
    // Damping is the inverse of resonance, and the floor of 0.5 limits it to 2.
    const double q = 1.0 / std::max(0.5, resonance);
    for (int i = 0; i < 2; ++i) {
        low_ += f * band_;
        const double high = x - low_ - q * band_;
        band_ += f * high;
    }
}

float SweepFilter::lowpass(float x, double hz, double resonance) {
    step(x, hz, resonance);
    return float(low_);
}

float SweepFilter::bandpass(float x, double hz, double resonance) {
    step(x, hz, resonance);
    return float(band_);
}

double Adsr::at(double t, double hold) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        // After one decay time e^-3, about 5%, of the drop to sustain remains; the floor avoids
        // dividing by zero.
        const double d = (u - attack) / std::max(1e-4, decay);
        return sustain + (1.0 - sustain) * std::exp(-d * 3.0);
    };
    if (t < hold) return held(t);
    // Release starts from the level reached at hold, so a note let go halfway through its attack
    // fades from 0.5 without a jump.
    return held(hold) * std::exp(-(t - hold) / std::max(1e-4, release));
}

// Feedback must stay below 1 or the echoes would build up; size 1 gives 0.98.
Room::Room(int rate, double size, double damping) : feedback_(float(0.70 + 0.28 * size)), damp_(float(damping)) {
    const double scale = rate / 44100.0 * (0.6 + 0.8 * size);
    // Unequal lengths keep the echoes from falling together, and the extra sample keeps a buffer
    // from being empty, which the modulo in process() relies on.
    for (int len : {1116, 1188, 1277, 1356}) combs_.push_back({std::vector<float>(std::size_t(len * scale) + 1, 0.0f)});
    for (int len : {556, 441}) passes_.push_back({std::vector<float>(std::size_t(len * scale) + 1, 0.0f)});
}

float Room::process(float x) {
    float out = 0;
    for (auto& c : combs_) {
        const float y = c.buf[c.pos];
        // Low-passing inside the loop dulls each repeat more than the last; higher damping darkens
        // the tail faster.
        c.filt = y * (1 - damp_) + c.filt * damp_;
        c.buf[c.pos] = x + c.filt * feedback_;
        c.pos = (c.pos + 1) % c.buf.size();
        out += y;
    }
    out *= 0.25f;
    for (auto& a : passes_) {
        const float b = a.buf[a.pos];
        const float y = -out + b;
        a.buf[a.pos] = out + b * 0.5f;
        a.pos = (a.pos + 1) % a.buf.size();
        out = y;
    }
    return out;
}

void addRoom(Pcm& p, double size, double damping, float wet, double tailSeconds) {
    Pcm mono = toMono(p);
    // Silence is appended before the loop so the room can ring on past the clip's end.
    mono.samples.resize(mono.samples.size() + std::size_t(tailSeconds * p.rate), 0.0f);
    Room room(p.rate, size, damping);
    for (float& s : mono.samples) s = s + wet * room.process(s);
    fadeEdges(mono, 0.0, std::min(tailSeconds, mono.seconds() * 0.5));
    p = std::move(mono);
}

// Smooths a jump over one sample either side of the phase wrap: the value runs from 0 to +1 just
// before it and from -1 back to 0 after. Phase must lie in 0..1.
float polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float sawWave(double phase, double inc) { return float(2.0 * phase - 1.0) - polyBlep(phase, inc); }

float squareWave(double phase, double inc, double width) {
    float v = phase < width ? 1.0f : -1.0f;
    v += polyBlep(phase, inc);
    // Shifts the phase so the falling edge lands on the wrap: at phase 0.5 and width 0.5 it
    // becomes 0, and v goes from -1 to 0, midway through the jump.
    v -= polyBlep(std::fmod(phase + 1.0 - width, 1.0), inc);
    return v;
}

}  // namespace audiogen
