/*
 * Checks interpolation and random picks between two corner vectors, each axis on its own.
 */
#include "src/core/Vector3Range.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Tarvo::Vector3Range;

TEST(Vector3Range, LerpIsComponentWise) {
    const Vector3Range range({0.0f, 10.0f, -4.0f}, {2.0f, 20.0f, 4.0f});
    EXPECT_EQ(range.Lerp(0.5f), Vector3(1.0f, 15.0f, 0.0f));
    EXPECT_EQ(range.Lerp(2.0f), range.max);
    EXPECT_EQ(range.Lerp(-1.0f), range.min);
    // Unclamped, t = 2 runs past max: z is -4 + 2 * 8 = 12.
    EXPECT_EQ(range.LerpUnclamped(2.0f), Vector3(4.0f, 30.0f, 12.0f));
}

TEST(Vector3Range, RandomKeepsEachComponentInItsOwnInterval) {
    // Both ends of y are 10, so that component must come out as exactly 10.
    const Vector3Range range({0.0f, 10.0f, -4.0f}, {1.0f, 10.0f, -3.0f});
    Engine::Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        const Vector3 v = range.Random();
        ASSERT_GE(v.x, 0.0f);
        ASSERT_LE(v.x, 1.0f);
        ASSERT_EQ(v.y, 10.0f);
        ASSERT_GE(v.z, -4.0f);
        ASSERT_LE(v.z, -3.0f);
    }
}

TEST(Vector3Range, RandomDrawsXThenYThenZFromTheSharedGenerator) {
    const Vector3Range range({0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f});
    Engine::Random::InitState(9);
    const Vector3 v = range.Random();
    // A separate generator with the same seed replays the draws; another order or an additional
    // draw would shift the values.
    Engine::Random expected(9);
    EXPECT_EQ(v.x, expected.Range(0.0f, 1.0f));
    EXPECT_EQ(v.y, expected.Range(0.0f, 2.0f));
    EXPECT_EQ(v.z, expected.Range(0.0f, 3.0f));
}

} // namespace
