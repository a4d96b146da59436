/*
 * Checks a seeded random generator from two sides: exact repeatability, by comparing sequences
 * with strict float equality, and bounds, by drawing many samples and testing where they fall. A
 * helper mixes float, int, sphere and rotation draws into one list, so a change in how many raw
 * numbers one of them uses shifts what follows. The generators behind Shared() and Cosmetic() keep
 * their state between calls, so the tests that use them call InitState first.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Engine::Random;

// Adds five values per round, so a count of 200 gives 1000 floats. The separate statements fix the
// order of the draws, and the ints stay below 100, so the cast to float is exact.
std::vector<float> Draws(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.value());
        values.push_back(random.Range(-5.0f, 5.0f));
        values.push_back(static_cast<float>(random.Range(0, 100)));
        values.push_back(random.onUnitSphere().x);
        values.push_back(random.rotation().w);
    }
    return values;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random first(1234);
    Random second(1234);
    EXPECT_EQ(Draws(first, 200), Draws(second, 200));
    Random other(1235);
    // The first two generators have already advanced 200 rounds, so the comparison between seeds
    // needs a fresh 1234 that starts level with 1235.
    Random again(1234);
    EXPECT_NE(Draws(other, 20), Draws(again, 20));
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random random(7);
    const std::vector<float> start = Draws(random, 10);
    random.SetSeed(7);
    EXPECT_EQ(Draws(random, 10), start);
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
    Random fortyTwo(42);
    // Pinned raw outputs catch a change to seeding or mixing that two instances of the same build
    // would agree on.
    EXPECT_EQ(fortyTwo.NextUInt(), 0xc2f57bd6u);
    EXPECT_EQ(fortyTwo.NextUInt(), 0x6b07c4a9u);
    EXPECT_EQ(fortyTwo.NextUInt(), 0x72b7b29bu);
    Random zero(0);
    EXPECT_EQ(zero.NextUInt(), 0xe823a24eu);
}

TEST(Random, PointsDrawTheirComponentsInOrder) {
    Random shapes(11);
    Random components(11);
    for (int i = 0; i < 50; ++i) {
        const Engine::Vector3 point = shapes.insideUnitSphere();
        Engine::Vector3 expected;
        // Points outside the unit ball are redrawn, so the number of draws varies: (0.9, 0.9, 0.9)
        // has squared length 2.43 and costs three more. Both generators stay in step only if
        // insideUnitSphere draws x, y, z in this order and rejects by the same test.
        do {
            expected.x = components.Range(-1.0f, 1.0f);
            expected.y = components.Range(-1.0f, 1.0f);
            expected.z = components.Range(-1.0f, 1.0f);
        } while (expected.sqrMagnitude() > 1.0f);
        ASSERT_EQ(point, expected) << i;
    }
}

TEST(Random, RangesAreRespected) {
    Random random(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = random.Range(0.1f, 0.7f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.7f);
        // Float bounds may come in either order; the result must still lie between them.
        const float reversed = random.Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
        const int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        seen.insert(n);
    }
    // The int upper bound is exclusive, so Range(-3, 4) yields -3 to 3, seven values, and 5000
    // draws should meet them all.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An int range that is empty or reversed returns its first argument, unlike the float form,
    // which accepts swapped bounds.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ExtremeIntRangeStaysInside) {
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, which does not fit in a signed int, so max - min must not be
        // computed as one.
        const int n = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(n, INT32_MAX);
    }
}

TEST(Random, ShapesAreWhereTheyShouldBe) {
    Random random(5);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(random.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(random.insideUnitCircle().sqrMagnitude(), 1.0f);
        const Engine::Quaternion q = random.rotation();
        ASSERT_NEAR(Engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(Random, SharedGeneratorIsReseededByInitState) {
    Random::InitState(2024);
    const float first = Random::Shared().value();
    const int second = Random::Shared().Range(0, 1000);
    Random::InitState(2024);
    EXPECT_EQ(Random::Shared().value(), first);
    EXPECT_EQ(Random::Shared().Range(0, 1000), second);
    Random own(2024);
    EXPECT_EQ(own.value(), first);
}

TEST(Random, TheCosmeticGeneratorIsReseededWithTheSharedOneYetDrawsApart) {
    Random::InitState(2024);
    const uint32_t shared = Random::Shared().NextUInt();
    const uint32_t cosmetic = Random::Cosmetic().NextUInt();
    EXPECT_NE(cosmetic, shared);

    Random::InitState(2024);
    // Extra cosmetic draws must leave the shared sequence where it was, or code using one
    // generator would change the results of the other.
    for (int i = 0; i < 5; ++i) Random::Cosmetic().NextUInt();
    EXPECT_EQ(Random::Shared().NextUInt(), shared);

    Random::InitState(2024);
    EXPECT_EQ(Random::Cosmetic().NextUInt(), cosmetic);
}

} // namespace
