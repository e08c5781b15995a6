#include "tools/audio/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "tools/audio/canvas.h"
#include "tools/audio/dsp.h"
#include "tools/audio/instruments.h"
#include "tools/audio/mix_levels.h"

namespace audiogen {

namespace {

constexpr int kRate = 44100;
constexpr float kEffectPeak = 0.85f;

template <class F>
void each(Canvas& c, double start, double seconds, F&& sample) {
    const long s = c.frameAt(start), n = long(seconds * kRate);
    for (long i = 0; i < n; ++i) c.add(s + i, float(sample(double(i) / kRate)));
}

double decay(double t, double tau) { return std::exp(-t / tau); }

// Racket on ball: a hollow pock, the strings' twang and a tiny click; each take a little different.
Pcm hit(Rng& rng, int variant) {
    Canvas c(kRate, 1, 0.3, false);
    static constexpr std::array<double, 3> pock{640, 720, 560};
    const double f = pock[(variant - 1) % 3];
    Biquad strings = Biquad::bandpass(kRate, 1300 + 200 * variant, 4.0);
    double phase = 0;
    each(c, 0, 0.3, [&](double t) {
        phase += f * (1.0 + 0.25 * decay(t, 0.01)) / kRate;
        const double ball = std::sin(kTwoPi * phase) * decay(t, 0.028) + 0.4 * std::sin(kTwoPi * 2.3 * phase) * decay(t, 0.012);
        const double twang = strings.process(rng.noise()) * decay(t, 0.05) * 2.0 + 0.25 * std::sin(kTwoPi * 430 * t) * decay(t, 0.07);
        const double click = rng.noise() * decay(t, 0.0015);
        return std::tanh(1.4 * (ball + twang + 0.6 * click));
    });
    return c.take();
}

// Ball into a side wall: a dull thud with a short board resonance.
Pcm bounce(Rng& rng) {
    Canvas c(kRate, 1, 0.4, false);
    Biquad dull = Biquad::lowpass(kRate, 700);
    double phase = 0;
    each(c, 0, 0.4, [&](double t) {
        phase += (95 + 80 * decay(t, 0.02)) / kRate;
        return std::sin(kTwoPi * phase) * decay(t, 0.08) + dull.process(rng.noise()) * decay(t, 0.025) * 1.5 +
               0.3 * std::sin(kTwoPi * 310 * t) * decay(t, 0.045);
    });
    return c.take();
}

// Air torn by a fast ball: noise through a band that sweeps up and back down.
Pcm whoosh(Rng& rng) {
    const double len = 0.55;
    Canvas c(kRate, 1, len, false);
    SweepFilter band(kRate), band2(kRate);
    each(c, 0, len, [&](double t) {
        const double u = t / len;
        const double shape = std::pow(std::sin(3.141592653589793 * std::pow(u, 0.7)), 1.6);
        const double hz = 350 + 2600 * shape;
        const float n = rng.noise();
        return (band.bandpass(n, hz, 2.5) + 0.5 * band2.bandpass(n, hz * 1.6, 3.0)) * shape * 1.6;
    });
    return c.take();
}

// A soft, round pop.
Pcm button(Rng& rng) {
    Canvas c(kRate, 1, 0.1, false);
    double phase = 0;
    each(c, 0, 0.1, [&](double t) {
        phase += (950 + 900 * decay(t, 0.008)) / kRate;
        return std::sin(kTwoPi * phase) * decay(t, 0.018) + 0.3 * rng.noise() * decay(t, 0.001);
    });
    return c.take();
}

// A pea whistle: a high tone with the pea's rattle in both pitch and loudness. One short blast: the
// umpire's call follows it at once.
Pcm whistle(Rng& rng) {
    const double len = 0.38;
    Canvas c(kRate, 1, len, false);
    Biquad air = Biquad::bandpass(kRate, 3100, 2.0);
    Biquad wobble = Biquad::lowpass(kRate, 40);
    double phase = 0;
    each(c, 0, len, [&](double t) {
        const double rattle = std::sin(kTwoPi * 31 * t) + 2.0 * wobble.process(rng.noise());
        phase += 2950 * (1.0 + 0.025 * rattle) / kRate;
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (len - t) / 0.1);
        const double am = 0.75 + 0.25 * rattle;
        return (std::sin(kTwoPi * phase) + 0.12 * std::sin(2 * kTwoPi * phase) + 0.18 * air.process(rng.noise())) * am * env;
    });
    return c.take();
}

// The ball pops back: a rising blip and two sparkles.
Pcm up(Rng&) {
    Canvas c(kRate, 1, 0.5, false);
    double phase = 0;
    each(c, 0, 0.24, [&](double t) {
        const double hz = 450 * std::pow(3.0, t / 0.24);
        phase += hz / kRate;
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.24 - t) / 0.03);
        return (std::sin(kTwoPi * phase) + 0.25 * squareWave(std::fmod(phase, 1.0), hz / kRate)) * env * 0.7;
    });
    ding(c, {0.2, 0.45f, 0}, 2093, 0.35);
    ding(c, {0.27, 0.35f, 0}, 2637, 0.3);
    return c.take();
}

// A crowd: many voices on open vowels swelling together, with applause under them.
Pcm crowd(Rng& rng, bool pleased) {
    const double len = pleased ? 3.0 : 2.6;
    Canvas c(kRate, 1, len, false);
    const int voices = 44;
    for (int v = 0; v < voices; ++v) {
        const double start = rng.range(0.0, 0.35);
        const double hold = pleased ? rng.range(1.4, 2.2) : rng.range(0.8, 1.3);
        const double base = rng.range(110, 330);
        // "yeah" for a good point, a falling "aww" for a lost one
        const double f1 = pleased ? rng.range(650, 800) : rng.range(600, 700);
        const double f2 = pleased ? rng.range(1500, 1900) : rng.range(900, 1100);
        Biquad formant1 = Biquad::bandpass(kRate, f1, 5.0), formant2 = Biquad::bandpass(kRate, f2, 7.0);
        const double vibRate = rng.range(4, 7), wander = rng.range(0, 6.28);
        double phase = rng.uniform();
        const double gain = rng.range(0.5, 1.0);
        each(c, start, hold + 0.6, [&](double t) {
            const double contour = pleased ? 1.0 + 0.18 * std::min(1.0, t / 0.3) - 0.08 * t / hold
                                           : 1.15 - 0.35 * std::min(1.0, t / (hold + 0.3));
            const double hz = base * contour * (1.0 + 0.02 * std::sin(kTwoPi * vibRate * t + wander));
            phase = std::fmod(phase + hz / kRate, 1.0);
            const double src = sawWave(phase, hz / kRate) + 0.3 * rng.noise();
            const double env = std::min(1.0, t / 0.18) * (t < hold ? 1.0 : decay(t - hold, 0.15));
            return (formant1.process(float(src)) + 0.6 * formant2.process(float(src))) * env * gain * 0.22;
        });
    }
    // Applause: countless short hand claps, densest while the crowd is loudest.
    const int claps = pleased ? 700 : 260;
    for (int k = 0; k < claps; ++k) {
        const double t0 = std::pow(rng.uniform(), pleased ? 1.3 : 1.0) * (len - 0.3);
        Biquad tone = Biquad::bandpass(kRate, rng.range(900, 2600), 1.5);
        const float g = float(rng.range(0.2, 0.6)) * (pleased ? 1.0f : 0.7f);
        each(c, t0, 0.03, [&](double t) { return tone.process(rng.noise()) * decay(t, 0.006) * g * 2.0; });
    }
    Pcm p = c.take();
    fadeEdges(p, 0.05, 0.6);
    return p;
}

// Rockets: each a rising hiss, a deep boom and a shower of crackles, in a wide open space.
Pcm fireworks(Rng& rng) {
    Canvas c(kRate, 1, 5.5, false);
    const std::array<double, 6> bursts{0.5, 1.2, 1.8, 2.7, 3.3, 4.0};
    for (double b : bursts) {
        const double launch = rng.range(0.35, 0.5);
        SweepFilter hiss(kRate);
        each(c, b - launch, launch, [&](double t) {
            const double u = t / launch;
            return hiss.bandpass(rng.noise(), 1500 + 3500 * u, 6.0) * u * 0.3;
        });
        Biquad low = Biquad::lowpass(kRate, 250);
        const double size = rng.range(0.7, 1.0);
        each(c, b, 1.2, [&](double t) {
            return (low.process(rng.noise()) * 3.0 * decay(t, 0.3) + std::sin(kTwoPi * 52 * t) * decay(t, 0.22)) * size;
        });
        const int sparks = rng.pick(70, 120);
        for (int k = 0; k < sparks; ++k) {
            const double t0 = b + 0.12 + std::pow(rng.uniform(), 1.8) * 1.3;
            const float g = float(rng.range(0.1, 0.5) * size);
            Biquad crackle = Biquad::highpass(kRate, rng.range(2000, 5000));
            each(c, t0, 0.008, [&](double t) { return crackle.process(rng.noise()) * decay(t, 0.0015) * g * 2.5; });
        }
    }
    Pcm p = c.take();
    addRoom(p, 0.9, 0.3, 0.25, 1.0);
    return p;
}

// Power-up: a quick climbing arpeggio that ends on a shimmering held note.
Pcm powerup(Rng&) {
    Canvas c(kRate, 1, 1.0, false);
    const std::array<int, 7> notes{72, 76, 79, 84, 88, 91, 96};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        lead(c, {i * 0.05, last ? 0.8f : 0.6f, 0}, notes[i], last ? 0.35 : 0.05, 1);
    }
    ding(c, {0.35, 0.3f, 0}, midiToHz(96), 0.6);
    return c.take();
}

// Splash jingle: a bright bell run up a chord, then a warm full chord with sparkle on top.
Pcm loader(Rng& rng) {
    Canvas c(kRate, 1, 3.2, false);
    const std::array<int, 6> run{60, 64, 67, 71, 74, 79};
    for (std::size_t i = 0; i < run.size(); ++i) bell(c, {0.1 + i * 0.11, 0.5f, 0}, run[i], 0.3, 2.0, 1.4);
    for (int n : {48, 55, 64, 67, 71, 76}) pad(c, {0.78, 0.45f, 0}, n, 1.4, 1);
    for (int n : {72, 76, 79, 84}) bell(c, {0.8, 0.3f, 0}, n, 1.0, 3.5, 1.0);
    for (int k = 0; k < 10; ++k) ding(c, {0.9 + k * 0.09, float(0.18 - 0.012 * k), 0}, midiToHz(96 + (k % 3) * 4), 0.4);
    kick(c, {0.78, 0.5f, 0}, 0.6);
    cymbal(c, {0.78, 0.1f, 0}, rng, 1.2);
    Pcm p = c.take();
    addRoom(p, 0.7, 0.4, 0.3, 0.8);
    return p;
}

// Win jingle: a short brass fanfare over a snare hit and a crash.
Pcm win(Rng& rng) {
    Canvas c(kRate, 1, 2.6, false);
    struct N { double at, hold; int midi; };
    const std::array<N, 5> line{{{0.0, 0.1, 67}, {0.14, 0.1, 72}, {0.28, 0.1, 76}, {0.42, 0.25, 79}, {0.75, 1.0, 84}}};
    for (const N& n : line) {
        brass(c, {n.at, 0.7f, 0}, n.midi, n.hold);
        brass(c, {n.at, 0.35f, 0}, n.midi - 12, n.hold);
    }
    for (int n : {60, 64, 67}) brass(c, {0.75, 0.35f, 0}, n, 1.0);
    snare(c, {0.0, 0.35f, 0}, rng);
    snare(c, {0.75, 0.5f, 0}, rng);
    kick(c, {0.75, 0.6f, 0});
    cymbal(c, {0.75, 0.15f, 0}, rng, 1.2);
    Pcm p = c.take();
    addRoom(p, 0.6, 0.4, 0.25, 0.6);
    return p;
}

// The coin count-up: a steady stream of little dings; it loops, so tails wrap round to the start.
Pcm coinsLoop(Rng& rng) {
    const double len = 0.6;
    const int ticks = 6;
    Canvas c(kRate, 1, len, true);
    const std::array<double, 3> pitch{1976, 2349, 2637};
    for (int k = 0; k < ticks; ++k) {
        const double hz = pitch[k % 3] * rng.range(0.995, 1.005);
        ding(c, {k * len / ticks, 0.8f, 0}, hz, 0.12);
        ding(c, {k * len / ticks + 0.012, 0.35f, 0}, hz * 1.5, 0.08);
    }
    return c.take();
}

// A burst of coins: dozens of dings tumbling out, brightest at the start, over a rising shimmer.
Pcm coinwin(Rng& rng) {
    Canvas c(kRate, 1, 1.8, false);
    const std::array<int, 5> scale{84, 86, 88, 91, 93};
    for (int k = 0; k < 36; ++k) {
        const double t0 = std::pow(rng.uniform(), 1.6) * 1.1;
        const int note = scale[rng.pick(0, 4)] + 12 * rng.pick(0, 1);
        ding(c, {t0, float(rng.range(0.25, 0.5)), 0}, midiToHz(note), rng.range(0.15, 0.3));
    }
    for (int n : {72, 76, 79}) bell(c, {0.0, 0.35f, 0}, n, 0.5, 2.0, 1.2);
    SweepFilter shimmer(kRate);
    each(c, 0, 1.2, [&](double t) { return shimmer.bandpass(rng.noise(), 3000 + 5000 * t, 8.0) * std::sin(3.14159 * t / 1.2) * 0.3; });
    return c.take();
}

// Drum roll: snare strokes ever closer and louder, ending on a hit with a crash just as the gift or
// character it announces opens (a little over a second after the tap).
Pcm drumroll(Rng& rng) {
    Canvas c(kRate, 1, 1.25, false);
    const double rollEnd = 0.98;
    double t = 0;
    while (t < rollEnd) {
        const double u = t / rollEnd;
        snare(c, {t, float(0.15 + 0.55 * u * u), float(0)}, rng, 0.4, 0.06);
        t += 0.03 * (1.0 - 0.3 * u) * rng.range(0.85, 1.15);
    }
    snare(c, {rollEnd + 0.05, 1.0f, 0}, rng, 1.0, 0.2);
    kick(c, {rollEnd + 0.05, 0.9f, 0});
    cymbal(c, {rollEnd + 0.05, 0.6f, 0}, rng, 0.25);
    Pcm p = c.take();
    addRoom(p, 0.5, 0.5, 0.2, 0.1);
    p.samples.resize(std::min(p.samples.size(), std::size_t(1.25 * kRate)));  // the hit's ring fades out below
    return p;
}

}  // namespace

std::optional<Pcm> makeEffect(const AudioEntry& e) {
    Rng rng = Rng::forName(e.path);
    const std::string& n = e.effect;
    std::optional<Pcm> p;
    if (n == "hit") p = hit(rng, e.variant);
    else if (n == "bounce") p = bounce(rng);
    else if (n == "whoosh") p = whoosh(rng);
    else if (n == "button") p = button(rng);
    else if (n == "whistle") p = whistle(rng);
    else if (n == "up") p = up(rng);
    else if (n == "cheer") p = crowd(rng, true);
    else if (n == "cheer2") p = crowd(rng, false);
    else if (n == "fireworks") p = fireworks(rng);
    else if (n == "powerup") p = powerup(rng);
    else if (n == "loader") p = loader(rng);
    else if (n == "win") p = win(rng);
    else if (n == "coins") p = coinsLoop(rng);
    else if (n == "coinwin") p = coinwin(rng);
    else if (n == "drum") p = drumroll(rng);
    if (!p) return std::nullopt;
    if (n != "coins") {  // the count-up loops; everything else ends in a tail that fades out
        trimSilence(*p, 0.0005f, 0.005);
        fadeOutTail(*p, std::min(0.15, p->seconds() * 0.3));
    }
    normalise(*p, kEffectPeak);
    // The few whose loudness the mix sets; the rest sit at full height under the effects' peak, unless
    // that is louder than the mix allows an effect.
    static const std::map<std::string, double> loudness{{"whistle", mix::kWhistleLufs}, {"up", mix::kBallUpLufs},
                                                        {"cheer", mix::kCrowdLufs},     {"cheer2", mix::kCrowdLufs},
                                                        {"powerup", mix::kPowerUpLufs}, {"coins", mix::kCoinsLufs}};
    if (auto it = loudness.find(n); it != loudness.end())
        mix::setLoudness(*p, it->second, kEffectPeak);
    else
        mix::capLoudness(*p, mix::kLoudestEffectLufs);
    return p;
}

}  // namespace audiogen
