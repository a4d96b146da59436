/*
 * Checks that a gradient blends all four channels between its neighbouring keys, and what it gives
 * outside them or without any.
 */
#include "engine/math/Gradient.h"

#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Gradient;

TEST(Gradient, BlendsLinearlyBetweenKeysAndHoldsTheEndsOutside) {
    // The keys are out of time order on purpose: evaluation must not depend on the order they're
    // passed in.
    const Gradient gradient({{0.5f, Color(0, 0, 1, 0)}, {0.0f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 1, 0, 1)}});
    struct Case {
        float time;
        Color expected;
    };
    // At 0.25, halfway from red to transparent blue, alpha blends too: (0.5, 0, 0.5, 0.5).
    for (const Case& c : {Case{-1.0f, Color(1, 0, 0, 1)}, Case{0.0f, Color(1, 0, 0, 1)}, Case{0.25f, Color(0.5f, 0, 0.5f, 0.5f)},
                          Case{0.5f, Color(0, 0, 1, 0)}, Case{0.75f, Color(0, 0.5f, 0.5f, 0.5f)}, Case{2.0f, Color(0, 1, 0, 1)}}) {
        const Color got = gradient.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.time;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.time;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.time;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.time;
    }
}

TEST(Gradient, AnEmptyGradientIsWhite) { EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white()); }

} // namespace
