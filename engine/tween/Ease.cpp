/*
 * Maps an Ease and a time to progress. EaseValue settles the ends and everything outside them,
 * then leaves the rest to Evaluate, which picks a formula and works in double until one final
 * rounding to float. Except for sine and elastic, the in-out curves are built from their in curve
 * by InOut. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Computed in double so that the single-precision result is correctly rounded.
constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// InOut halves the curve it mirrors, so the factor is raised to keep the overshoot. The dip of
// inBack is 4s^3 / (27(s + 1)^2): about 0.10 for s = 1.70158 and about 0.20 for s = 2.5949, which
// halves to 0.10 again.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 2.0 * kPi / 3.0;
constexpr double kElasticInOutPeriod = 2.0 * kPi / 4.5;

// Four arcs of one parabola that meet at height 1. As n = d * d, the first arc reaches 1 at t = 1
// / d. The second is centred on 1.5 / d, so at its edges, 0.5 / d away, it adds 0.25 to its floor
// of 0.75.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Mirrors an "in" curve into the matching "in-out" curve.
template <class F>
double InOut(double t, F in) {
    // The halves meet at 0.5 only if in(1) is 1. With a square, t = 0.25 gives 0.25 / 2 = 0.125
    // and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double Evaluate(Ease ease, double t) {
    auto power = [](int n) { return [n](double x) { return std::pow(x, n); }; };
    auto outPower = [](double x, int n) { return 1.0 - std::pow(1.0 - x, n); };
    // At x = 0 this is 2^-10, about 0.001, not 0; the exact ends come from EaseValue, which never
    // passes 0 or 1 on to here.
    auto inExpo = [](double x) { return std::pow(2.0, 10.0 * x - 10.0); };
    auto inCirc = [](double x) { return 1.0 - std::sqrt(1.0 - x * x); };
    auto inBack = [](double x, double s) { return (s + 1.0) * x * x * x - s * x * x; };
    auto inBounce = [](double x) { return 1.0 - OutBounce(1.0 - x); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return outPower(t, 2);
        case Ease::InOutQuad:
            return InOut(t, power(2));
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return InOut(t, power(3));
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return InOut(t, power(4));
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return InOut(t, power(5));
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return InOut(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return InOut(t, inCirc);
        case Ease::InBack:
            return inBack(t, kBackOvershoot);
        case Ease::OutBack:
            return 1.0 - inBack(1.0 - t, kBackOvershoot);
        case Ease::InOutBack:
            return InOut(t, [&](double x) { return inBack(x, kBackInOutOvershoot); });
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * kElasticPeriod) + 1.0;
        case Ease::InOutElastic: {
            // Both halves share this wave. At t = 0.5 the angle is -1.125 * 80 = -90 degrees, so s
            // is -1 and either branch gives 0.5.
            const double s = std::sin((20.0 * t - 11.125) * kElasticInOutPeriod);
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * s) / 2.0 + 1.0;
        }
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, inBounce);
    }
    // Reached only by a value that matches no enumerator, such as a cast integer, which then
    // behaves as linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return static_cast<float>(Evaluate(ease, t));
}

}  // namespace engine
