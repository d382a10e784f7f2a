/*
 * Turns normalised time into progress along a chosen curve, computing most ease-out shapes from
 * the time left, `u`, and the bounce from its own piecewise helper.
 */
#include "engine/easing.h"

#include <cmath>

#include "engine/math.h"

namespace engine {
namespace {

// Four parabolas of equal steepness, each shifted to its own low point. For t = 0.5 the second
// applies: the shift gives about -0.045, and the result is 0.0156 + 0.75 = 0.7656.
float out_bounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1) {
        return n1 * t * t;
    }
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace

float ease(Ease curve, float t) {
    // Pinning the ends keeps a finished tween exactly on its target whatever the rounding.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    const float u = 1 - t;
    switch (curve) {
        case Ease::linear:
            return t;
        case Ease::in_quad:
            return t * t;
        case Ease::out_quad:
            return 1 - u * u;
        case Ease::out_quint:
            return 1 - u * u * u * u * u;
        case Ease::out_back: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            // Overshoots before settling: t = 0.5 gives about 1.088.
            return 1 - c3 * u * u * u + c1 * u * u;
        }
        case Ease::out_bounce:
            return out_bounce(t);
        case Ease::out_elastic: {
            constexpr float c4 = 2 * kPi / 3;
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
        }
    }
    return t;
}

}  // namespace engine
