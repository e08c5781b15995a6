// The standard easing equations on normalised time t in [0, 1].
#include "engine/easing.h"

#include <algorithm>
#include <cmath>

namespace eng::easing {

namespace {
// Sets how far the back curves overshoot: about a tenth of the whole distance.
constexpr double kBack = 1.70158;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

double linear(double t) { return t; }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return -t * (t - 2); }
double inOutQuad(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
// Two half-size curves joined at 0.5, slowest in the middle: t = 0.25 gives outQuad(0.5) / 2 =
// 0.375.
double outInQuad(double t) { return t < 0.5 ? outQuad(t * 2) / 2 : 0.5 + inQuad(t * 2 - 1) / 2; }

double inCubic(double t) { return t * t * t; }
double outCubic(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
double inOutCubic(double t) {
    if (t < 0.5) return 4 * t * t * t;
    // u runs from -1 to 0 over the second half, so t = 0.75 gives u = -0.5 and a result of 0.9375.
    const double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}

// The power is still about 0.001 at t = 0, so the end is set to exactly 0.
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double inOutExpo(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
}

// The max keeps a t slightly past 1 from giving the root of a negative number, which is NaN.
double inCirc(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double outCirc(double t) {
    const double u = t - 1;
    return std::sqrt(std::max(0.0, 1 - u * u));
}
double inOutCirc(double t) {
    if (t < 0.5) return 0.5 * (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t)));
    const double u = 2 * t - 2;
    return 0.5 * (std::sqrt(std::max(0.0, 1 - u * u)) + 1);
}

double inBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double outBack(double t) {
    const double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double inOutBack(double t) {
    // Each half is drawn at half height, so the constant is raised to keep the overshoot near a
    // tenth.
    const double s = kBack * 1.525;
    if (t < 0.5) {
        const double u = 2 * t;
        return 0.5 * (u * u * ((s + 1) * u - s));
    }
    const double u = 2 * t - 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}

// Four arcs of one parabola. The first climbs to 1, and the others dip to 0.75, 0.9375 and
// 0.984375 before returning to 1. For t = 0.5 the second arc gives about 0.7656.
double outBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        const double u = t - 1.5 / 2.75;
        return 7.5625 * u * u + 0.75;
    }
    if (t < 2.5 / 2.75) {
        const double u = t - 2.25 / 2.75;
        return 7.5625 * u * u + 0.9375;
    }
    const double u = t - 2.625 / 2.75;
    return 7.5625 * u * u + 0.984375;
}
// outBounce turned about the centre, so t = 0.5 gives about 0.2344.
double inBounce(double t) { return 1 - outBounce(1 - t); }
double inOutBounce(double t) { return t < 0.5 ? inBounce(2 * t) / 2 : 0.5 + outBounce(2 * t - 1) / 2; }

double inSine(double t) { return 1 - std::cos(t * kPi / 2); }
double outSine(double t) { return std::sin(t * kPi / 2); }
double inOutSine(double t) { return -0.5 * (std::cos(kPi * t) - 1); }

double inElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // p is the length of one swing and s a quarter of it, which puts the sine at -1 when u = 0, so
    // the curve arrives at 1.
    const double p = 0.3, s = p / 4;
    const double u = t - 1;
    return -(std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p));
}
double outElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double inOutElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A longer swing than the one-way curves; both halves give 0.5 at u = 0 and so join without a
    // jump.
    const double p = 0.3 * 1.5, s = p / 4;
    const double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5 + 1;
}

}  // namespace eng::easing
