/*
 * Checks the 2D vector type against small hand-worked values, from operators and indexing to
 * interpolation, reflection and angles. Results that floats can represent exactly are compared
 * with ==, while those that pass through a square root or a trigonometric function get a
 * tolerance.
 */
#include "engine/math/Vector2.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Vector2;
using MathTest::Near;

TEST(Vector2, ArithmeticAndIndexing) {
    Vector2 v(3.0f, 4.0f);
    EXPECT_EQ(v + Vector2::one(), Vector2(4.0f, 5.0f));
    EXPECT_EQ(v - Vector2::one(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(-v, Vector2(-3.0f, -4.0f));
    EXPECT_EQ(v * 2.0f, Vector2(6.0f, 8.0f));
    EXPECT_EQ(v / 2.0f, Vector2(1.5f, 2.0f));
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near(v.normalized(), Vector2(0.6f, 0.8f)));
    // A length of 1e-6 counts as zero, so the result is the zero vector and not (1, 0).
    EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
    v[1] = 1.0f;
    EXPECT_EQ(v[1], 1.0f);
    // Index 2 is one past y and must throw instead of reading beyond the vector.
    EXPECT_THROW(v[2], std::out_of_range);
}

TEST(Vector2, Helpers) {
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)), 11.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::zero(), Vector2(3.0f, 4.0f)), 5.0f);
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(4.0f, 8.0f), 0.25f), Vector2(1.0f, 2.0f));
    // Lerp clamps t, so 3 gives the end point, while LerpUnclamped below extrapolates backwards
    // for -1.
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(4.0f, 8.0f), 3.0f), Vector2(4.0f, 8.0f));
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2(4.0f, 8.0f), -1.0f), Vector2(-4.0f, -8.0f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 10.0f), 2.0f), Vector2(0.0f, 2.0f));
    // (6, 8) has length 10, so a limit of 5 halves it.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(6.0f, 8.0f), 5.0f), Vector2(3.0f, 4.0f)));
    // The dot with up is -1, so v - 2 * dot * n is (1, -1) + (0, 2) = (1, 1).
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()), Vector2(1.0f, 1.0f)));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2::Scale(Vector2(2.0f, 3.0f), Vector2(4.0f, 5.0f)), Vector2(8.0f, 15.0f));
}

TEST(Vector2, AnglesAreCounterClockwisePositive) {
    struct Case { Vector2 from, to; float angle, signedAngle; };
    // Two rows pin edge cases: opposite vectors have no turning side and count as +180, and a zero
    // vector has no direction and gives 0.
    const Case cases[] = {
        {Vector2::right(), Vector2::up(), 90.0f, 90.0f},
        {Vector2::right(), Vector2::down(), 90.0f, -90.0f},
        {Vector2::right(), Vector2(1.0f, 1.0f), 45.0f, 45.0f},
        {Vector2::right(), Vector2::left(), 180.0f, 180.0f},
        {Vector2::zero(), Vector2(-1.0f, -1.0f), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f) << testing::PrintToString(c.to);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f) << testing::PrintToString(c.to);
    }
}

} // namespace
