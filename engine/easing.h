/*
 * Declares stateless easing curves and a function type that can hold one of them or any callable
 * of the same shape.
 */
#pragma once
// Easing curves on normalised time: f(0) = 0, f(1) = 1.
#include <functional>

namespace eng {

using Easing = std::function<double(double)>;

namespace easing {
double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outInQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inCirc(double t);
double outCirc(double t);
double inOutCirc(double t);
// Back and elastic curves leave the range 0 to 1 on the way, so the eased value must bear going
// past its start or end.
double inBack(double t);
double outBack(double t);
double inOutBack(double t);
double inBounce(double t);
double outBounce(double t);
double inOutBounce(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
}  // namespace easing

}  // namespace eng
