// The loudness meter against the reference signals of the broadcast loudness standard: a 1 kHz tone
// reads its level in LUFS, silence and quiet passages are gated out, and the K-weighting hears treble
// more and deep bass far less than the middle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "tools/audio/loudness.h"

namespace {

// Consecutive tones: (frequency, dBFS peak level, seconds), the same in every channel.
std::vector<float> tones(int rate, int channels, std::vector<std::array<double, 3>> parts) {
    std::vector<float> out;
    for (const auto& [hz, level, seconds] : parts) {
        const double a = std::pow(10.0, level / 20.0);
        for (std::size_t i = 0; i < std::size_t(seconds * rate); ++i)
            for (int c = 0; c < channels; ++c)
                out.push_back(level <= -200 ? 0.0f : float(a * std::sin(2 * M_PI * hz * double(i) / rate)));
    }
    return out;
}

double measure(const std::vector<float>& s, int channels, int rate) {
    return audiogen::integratedLoudness(s.data(), s.size() / channels, channels, rate);
}

TEST(Loudness, ReferenceTonesAndGating) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 3>> parts;
        double lufs;
    } cases[] = {
        {"a steady tone", {{1000, -23, 20}}, -23.0},
        {"a louder tone", {{1000, -33, 10}}, -33.0},
        {"silence around it is not counted", {{0, -300, 5}, {1000, -23, 30}, {0, -300, 5}}, -23.0},
        {"quiet passages 13 LU under are not counted", {{1000, -36, 10}, {1000, -23, 20}, {1000, -36, 10}}, -23.0},
        {"a clip shorter than one block", {{1000, -23, 0.2}}, -23.0},
    };
    for (int rate : {22050, 44100})
        for (const auto& c : cases) {
            EXPECT_NEAR(measure(tones(rate, 2, c.parts), 2, rate), c.lufs, 0.1) << c.what << " at " << rate;
            // A mono file plays on both speakers: it sounds as loud as the same signal in stereo.
            EXPECT_NEAR(measure(tones(rate, 1, c.parts), 1, rate), c.lufs, 0.1) << c.what << " in mono at " << rate;
        }
    EXPECT_LT(measure(tones(44100, 2, {{0, -300, 2}}), 2, 44100), -100);
}

TEST(Loudness, TheEarHearsTrebleMoreAndDeepBassLess) {
    const double mid = measure(tones(44100, 1, {{1000, -20, 3}}), 1, 44100);
    EXPECT_GT(measure(tones(44100, 1, {{8000, -20, 3}}), 1, 44100) - mid, 2.5);
    EXPECT_LT(measure(tones(44100, 1, {{25, -20, 3}}), 1, 44100) - mid, -6.0);
}

}  // namespace
