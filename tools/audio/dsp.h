#pragma once
// Small deterministic building blocks for synthesis: random numbers, filters, envelopes, room sound.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/audio/pcm.h"

namespace audiogen {

inline constexpr double kTwoPi = 6.283185307179586;

// Every file gets its own generator seeded from its name, so output never depends on thread timing.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    static Rng forName(std::string_view name, std::uint64_t salt = 0);
    std::uint64_t next();
    double uniform();                        // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int pick(int a, int b);                  // whole number a..b inclusive
    float noise() { return float(uniform() * 2.0 - 1.0); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

double midiToHz(double note);

// Transposed direct form II biquad (RBJ cookbook shapes).
class Biquad {
public:
    static Biquad lowpass(double rate, double hz, double q = 0.707);
    static Biquad highpass(double rate, double hz, double q = 0.707);
    static Biquad bandpass(double rate, double hz, double q);
    static Biquad peaking(double rate, double hz, double q, double gainDb);
    void retune(const Biquad& shape) { b0_ = shape.b0_; b1_ = shape.b1_; b2_ = shape.b2_; a1_ = shape.a1_; a2_ = shape.a2_; }
    float process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return float(y);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Resonant state-variable low-pass whose cutoff may move every sample (synth filter sweeps).
class SweepFilter {
public:
    explicit SweepFilter(double rate) : rate_(rate) {}
    float lowpass(float x, double hz, double resonance);
    float bandpass(float x, double hz, double resonance);

private:
    void step(float x, double hz, double resonance);
    double rate_, low_ = 0, band_ = 0;
};

// Exponential attack-decay-sustain-release, times in seconds; value at time t of a note held for `hold`.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double at(double t, double hold) const;
    double length(double hold) const { return hold + release * 5.0; }
};

// A compact Schroeder room: four combs and two all-passes, mono in, wet out.
class Room {
public:
    Room(int rate, double size, double damping);
    float process(float x);

private:
    struct Line { std::vector<float> buf; std::size_t pos = 0; float filt = 0; };
    std::vector<Line> combs_, passes_;
    float feedback_, damp_;
};

// Adds the room's answer to a mono clip (extending it by `tailSeconds`).
void addRoom(Pcm& p, double size, double damping, float wet, double tailSeconds);

// Sawtooth and square with polyBLEP edges so high notes do not alias harshly.
float polyBlep(double phase, double inc);
float sawWave(double phase, double inc);
float squareWave(double phase, double inc, double width = 0.5);

}  // namespace audiogen
