/*
 * Checks the scalar helpers: interpolation, angle wrapping, rounding, clamping and the spring-like
 * SmoothDamp. Most tests compare calls with values worked out by hand. SmoothDamp keeps its state
 * with the caller: it reads and updates the velocity passed in, so a test that runs many steps
 * must hand the same variable to each call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Mathf;

TEST(Mathf, InverseLerpIsClampedAndZeroForAnEmptyInterval) {
    struct Case { float a, b, value, expected; };
    // The interval may run downwards: from 20 to 10, the value 12.5 lies (12.5 - 20) / (10 - 20) =
    // 0.75 of the way. With both ends at 5 that division would be by zero, so the result is
    // defined as 0.
    const Case cases[] = {
        {10.0f, 20.0f, 15.0f, 0.5f}, {10.0f, 20.0f, 25.0f, 1.0f}, {10.0f, 20.0f, 5.0f, 0.0f},
        {20.0f, 10.0f, 12.5f, 0.75f}, {5.0f, 5.0f, 5.0f, 0.0f},   {5.0f, 5.0f, 7.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected) << c.a << " " << c.b << " " << c.value;
    }
}

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case { float current, target, delta; };
    // From 10 to 350 the plain difference is 340, but going down by 20 is shorter. A half turn
    // could go either way and is expected as +180.
    const Case cases[] = {
        {0.0f, 90.0f, 90.0f}, {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, 720.0f + 45.0f, 45.0f}, {-30.0f, 30.0f, 60.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
        // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
        EXPECT_NEAR(Mathf::LerpAngle(c.current, c.target, 0.5f), c.current + c.delta * 0.5f, 1e-4f);
    }
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Unlike fmod, which keeps the sign and would give -1, the result stays within the length for
    // negative input.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
    // The value runs up to 3 and back down over a period of 6: 4 gives 6 - 4 = 2, and 6.5 starts
    // again at 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(6.5f, 3.0f), 0.5f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The target is 20 degrees away, within the limit, so it's returned as given, 10 rather than
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, SmoothStepEasesBetweenTheEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so reading the sign bit instead would fail here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case { float value; int rounded; int floor; int ceil; };
    // Halves go to the even side, so 1.5 and 2.5 both give 2. Adding 0.5 and taking the floor
    // would turn 2.5 into 3.
    const Case cases[] = {
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},   {2.5f, 2, 2, 3},   {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3}, {-2.6f, -3, -3, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // A gap of 0.5 passes at a million, yet the far smaller 1e-6 fails against zero below, since
    // the allowance grows with the values.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, ConstantsAndClamp) {
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(MathfSmoothDamp, OneStepMatchesTheSpring) {
    float velocity = 0.0f;
    // The decay factor behind these numbers is 0.818947: the position is 10 - 12 * 0.818947 and
    // the velocity 4 * 0.818947. The true exp(-0.2) is 0.818731 and would miss the tolerance, so
    // the test pins the approximation.
    const float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(result, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(MathfSmoothDamp, NeverPassesTheTarget) {
    struct Case { float current, target, velocity, smoothTime, deltaTime; };
    const Case cases[] = {
        {10.0f, 0.0f, 0.0f, 0.3f, 0.02f},   {10.0f, 0.0f, 0.0f, 0.1f, 1.0f},   {10.0f, 0.0f, -1000.0f, 0.3f, 0.02f},
        {-5.0f, 5.0f, 0.0f, 0.05f, 0.5f},   {-5.0f, 5.0f, 500.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f, 0.0f, 0.02f},
    };
    for (const Case& c : cases) {
        float current = c.current;
        float velocity = c.velocity;
        // Makes the check below work from either direction: the signed distance times side stays
        // at or above zero until the target is passed.
        const float side = c.current > c.target ? 1.0f : -1.0f;
        for (int step = 0; step < 200; ++step) {
            current = Mathf::SmoothDamp(current, c.target, velocity, c.smoothTime, Mathf::Infinity, c.deltaTime);
            ASSERT_GE((current - c.target) * side, 0.0f) << "step " << step << " from " << c.current;
        }
        EXPECT_NEAR(current, c.target, 1e-3f);
    }
}

TEST(MathfSmoothDamp, AnOvershootLandsOnTheTargetAtRest) {
    // This speed would carry the value far past 0 in one step. The velocity must be cleared as
    // well, or the next call would start with it and shoot past.
    float velocity = -1000.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 0.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 0.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, ZeroSmoothTimeActsAsATenThousandthOfASecond) {
    float zeroVelocity = 0.0f;
    float tinyVelocity = 0.0f;
    const float zero = Mathf::SmoothDamp(0.0f, 10.0f, zeroVelocity, 0.0f, Mathf::Infinity, 0.02f);
    const float tiny = Mathf::SmoothDamp(0.0f, 10.0f, tinyVelocity, 0.0001f, Mathf::Infinity, 0.02f);
    // Exact equality, as both calls should run the same arithmetic once the zero is replaced.
    EXPECT_EQ(zero, tiny);
    EXPECT_EQ(zeroVelocity, tinyVelocity);
    EXPECT_NEAR(zero, 10.0f, 1e-3f);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsTheDistanceChased) {
    // From rest, a far target behaves as one maxSpeed * smoothTime away.
    float farVelocity = 0.0f;
    float nearVelocity = 0.0f;
    // The limit caps the distance at 5 * 1 = 5, so this must match the uncapped chase of a target
    // at 5.
    const float far = Mathf::SmoothDamp(0.0f, 1000.0f, farVelocity, 1.0f, 5.0f, 0.1f);
    const float near = Mathf::SmoothDamp(0.0f, 5.0f, nearVelocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_FLOAT_EQ(far, near);
    EXPECT_FLOAT_EQ(farVelocity, nearVelocity);

    float current = 0.0f;
    float velocity = 0.0f;
    // Runs for 500 * 0.02 = 10 seconds. At 5 units per second that covers at most 50 of the 1000,
    // so the chase is still at full speed when the velocity is checked.
    for (int step = 0; step < 500; ++step) {
        current = Mathf::SmoothDamp(current, 1000.0f, velocity, 0.5f, 5.0f, 0.02f);
        ASSERT_LE(velocity, 5.0f * 1.001f);
    }
    // The discrete spring settles a little under the limit.
    EXPECT_GT(velocity, 5.0f * 0.97f);
    EXPECT_LE(current, 5.0f * 500 * 0.02f);
}

} // namespace
