/*
 * Checks FloatRange as a mapping between a normalized 0 to 1 value and the span from min to max,
 * in both directions and from one range to another. Further tests cover the inclusive bounds,
 * in-place and copying scaling, the text form, and random values drawn from the shared
 * Engine::Random state.
 */
#include "src/core/FloatRange.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::FloatRange;

TEST(FloatRange, MapsNormalizedValuesOntoTheRange) {
    const FloatRange range(10.0f, 20.0f);
    struct Case { float t, lerp, unclamped; };
    // At t = 1.5 the plain form stops at 20 while the unclamped one goes on to 10 + 1.5 * 10 = 25;
    // at t = -1 they give 10 and 0.
    const Case cases[] = {
        {0.0f, 10.0f, 10.0f}, {0.5f, 15.0f, 15.0f}, {1.0f, 20.0f, 20.0f}, {1.5f, 20.0f, 25.0f}, {-1.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(range.Lerp(c.t), c.lerp) << c.t;
        EXPECT_FLOAT_EQ(range.LerpUnclamped(c.t), c.unclamped) << c.t;
    }
}

TEST(FloatRange, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    struct Case { FloatRange range; float value, expected; };
    // 12.5 lies 2.5 / 10 = 0.25 of the way. An empty range gives 0 instead of dividing by zero,
    // even for a value above it. A reversed range works as well: (12 - 20) / (10 - 20) = 0.8.
    const Case cases[] = {
        {FloatRange(10.0f, 20.0f), 25.0f, 1.0f}, {FloatRange(10.0f, 20.0f), 5.0f, 0.0f},
        {FloatRange(10.0f, 20.0f), 12.5f, 0.25f}, {FloatRange(5.0f, 5.0f), 5.0f, 0.0f},
        {FloatRange(5.0f, 5.0f), 9.0f, 0.0f},     {FloatRange(20.0f, 10.0f), 12.0f, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.range.GetInverseLerpValue(c.value), c.expected) << c.range.ToString() << " at " << c.value;
    }
}

TEST(FloatRange, LerpRelativeToOtherRangeCarriesTheRelativePlace) {
    const FloatRange speed(0.0f, 50.0f);
    const FloatRange fov(60.0f, 80.0f);
    // Speed 25 is halfway through 0 to 50, so the result is 60 + 0.5 * 20 = 70. Speeds outside
    // their range stop at the ends of fov.
    EXPECT_FLOAT_EQ(fov.LerpRelativeToOtherRange(speed, 25.0f), 70.0f);
    EXPECT_FLOAT_EQ(fov.LerpRelativeToOtherRange(speed, 100.0f), 80.0f);
    EXPECT_FLOAT_EQ(fov.LerpRelativeToOtherRange(speed, -10.0f), 60.0f);
}

TEST(FloatRange, ClampAndContainsIncludeBothEnds) {
    const FloatRange range(10.0f, 20.0f);
    EXPECT_TRUE(range.Contains(20.0f));
    EXPECT_TRUE(range.Contains(10.0f));
    EXPECT_TRUE(range.Contains(15.0f));
    EXPECT_FALSE(range.Contains(20.001f));
    EXPECT_FALSE(range.Contains(9.999f));
    EXPECT_FLOAT_EQ(range.Clamp(25.0f), 20.0f);
    EXPECT_FLOAT_EQ(range.Clamp(5.0f), 10.0f);
    EXPECT_FLOAT_EQ(range.Clamp(12.0f), 12.0f);
}

TEST(FloatRange, ScaleChangesInPlaceAndMultiplyMakesANewRange) {
    FloatRange range(2.0f, 3.0f);
    FloatRange& scaled = range.Scale(2.0f);
    EXPECT_EQ(&scaled, &range);
    EXPECT_FLOAT_EQ(range.min, 4.0f);
    EXPECT_FLOAT_EQ(range.max, 6.0f);
    const FloatRange product = range * 0.5f;
    EXPECT_FLOAT_EQ(product.min, 2.0f);
    EXPECT_FLOAT_EQ(product.max, 3.0f);
    // The multiplication left its operand alone; only Scale writes to the range it is called on.
    EXPECT_FLOAT_EQ(range.min, 4.0f);
}

TEST(FloatRange, ToStringNamesBothEnds) {
    EXPECT_EQ(FloatRange(10.0f, 20.5f).ToString(), "Min: 10 Max: 20.5");
    EXPECT_EQ(FloatRange().ToString(), "Min: 0 Max: 0");
    EXPECT_EQ(FloatRange(-0.1f, 3.0f).ToString(), "Min: -0.1 Max: 3");
}

TEST(FloatRange, RandomStaysInsideAndFollowsTheSharedSeed) {
    const FloatRange range(-2.0f, 3.0f);
    Engine::Random::InitState(77);
    float first = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float value = range.Random();
        if (i == 0) {
            first = value;
        }
        ASSERT_TRUE(range.Contains(value)) << value;
    }
    // Seeding again with the same number must repeat the first value exactly, which holds only if
    // Random draws from the shared generator.
    Engine::Random::InitState(77);
    EXPECT_EQ(range.Random(), first);
    EXPECT_EQ(FloatRange(4.0f, 4.0f).Random(), 4.0f);
}

} // namespace
