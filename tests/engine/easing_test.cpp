/*
 * Compares engine::ease with the same curves computed in double precision. The first two tests
 * loop over one table that pairs a curve with its formula: one samples the unit range with a small
 * tolerance, the other asks for exact results at and beyond the ends. The last test uses fixed
 * numbers, so a mistake shared by the engine and the table still shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/easing.h"

namespace {

using engine::Ease;

// The published curves, written out again here in double precision.
double bounce(double t) {
    const double n1 = 7.5625;
    const double d1 = 2.75;
    // Neighbouring arcs meet at 1: at t = 1 / 2.75 this one gives 7.5625 / 7.5625 = 1 and the next
    // gives 0.25 + 0.75 = 1.
    if (t < 1 / d1) {
        return n1 * t * t;
    }
    if (t < 2 / d1) {
        const double u = t - 1.5 / d1;
        return n1 * u * u + 0.75;
    }
    if (t < 2.5 / d1) {
        const double u = t - 2.25 / d1;
        return n1 * u * u + 0.9375;
    }
    const double u = t - 2.625 / d1;
    return n1 * u * u + 0.984375;
}

struct Curve {
    Ease ease;
    std::string name;
    std::function<double(double)> formula;
};

const Curve kCurves[] = {
    {Ease::linear, "linear", [](double t) { return t; }},
    {Ease::in_quad, "in_quad", [](double t) { return t * t; }},
    {Ease::out_quad, "out_quad", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::out_quint, "out_quint", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::out_back, "out_back",
     [](double t) {
         const double c1 = 1.70158;
         const double c3 = c1 + 1;
         return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
     }},
    {Ease::out_bounce, "out_bounce", bounce},
    {Ease::out_elastic, "out_elastic",
     [](double t) {
         // Needed at t = 1, where the expression below gives about 1.00049 because its decaying
         // term has not reached zero.
         if (t == 0 || t == 1) {
             return t;
         }
         const double c4 = 2 * std::numbers::pi / 3;
         return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * c4) + 1;
     }},
};

TEST(Easing, EveryCurveMatchesItsStandardFormula) {
    for (const Curve& curve : kCurves) {
        // The times 0.3, 0.5, 0.8 and 1.0 fall in the four arcs of bounce in turn.
        for (double t : {0.0, 0.3, 0.5, 0.8, 1.0}) {
            EXPECT_NEAR(engine::ease(curve.ease, static_cast<float>(t)), curve.formula(t), 2e-6)
                << curve.name << " at " << t;
        }
    }
}

TEST(Easing, EveryCurveStartsAndEndsExactly) {
    for (const Curve& curve : kCurves) {
        EXPECT_EQ(engine::ease(curve.ease, 0.0f), 0.0f) << curve.name;
        EXPECT_EQ(engine::ease(curve.ease, 1.0f), 1.0f) << curve.name;
        // Time outside the unit range is clamped, not extrapolated.
        EXPECT_EQ(engine::ease(curve.ease, -0.5f), 0.0f) << curve.name;
        EXPECT_EQ(engine::ease(curve.ease, 1.5f), 1.0f) << curve.name;
    }
}

TEST(Easing, KnownValuesOfTheOvershootingCurves) {
    // Worked by hand from the definitions, as a check on the formulas above.
    EXPECT_NEAR(engine::ease(Ease::out_bounce, 0.5f), 0.765625, 1e-6);
    // 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975.
    EXPECT_NEAR(engine::ease(Ease::out_back, 0.5f), 1.0876975, 1e-6);
    // 2^-1 * sin(pi / 6) + 1 = 0.5 * 0.5 + 1.
    EXPECT_NEAR(engine::ease(Ease::out_elastic, 0.1f), 1.25, 1e-6);
}

}  // namespace
