/*
 * Checks a box kept as a centre and half-sizes against one shared sample box whose corners are
 * easy to work out by hand. Tests that change a box work on a copy or a fresh one, so the sample
 * stays the same throughout. Vectors in failure messages are printed by the PrintTo overloads of
 * the support header.
 */
#include "engine/math/Bounds.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::Bounds;
using Engine::Vector3;
using MathTest::Near;

// Centre first, then full size: the extents are (1, 1, 2), so the box runs from (-1, 0, -2) to (1,
// 2, 2). Many expected values below rest on these numbers.
const Bounds kBox({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 4.0f});

TEST(Bounds, SizeAndCorners) {
    EXPECT_EQ(kBox.extents, Vector3(1.0f, 1.0f, 2.0f));
    EXPECT_EQ(kBox.size(), Vector3(2.0f, 2.0f, 4.0f));
    EXPECT_EQ(kBox.min(), Vector3(-1.0f, 0.0f, -2.0f));
    EXPECT_EQ(kBox.max(), Vector3(1.0f, 2.0f, 2.0f));
    Bounds b;
    b.SetMinMax({-1.0f, 0.0f, -2.0f}, {1.0f, 2.0f, 2.0f});
    EXPECT_EQ(b, kBox);
    b.SetSize({4.0f, 4.0f, 4.0f});
    EXPECT_EQ(b.extents, Vector3(2.0f, 2.0f, 2.0f));
}

TEST(Bounds, ContainsIncludesTheFaces) {
    struct Case { Vector3 point; bool inside; };
    const Case cases[] = {
        {{0.0f, 1.0f, 0.0f}, true},   {{1.0f, 2.0f, 2.0f}, true},   {{-1.0f, 0.0f, -2.0f}, true},
        {{1.01f, 1.0f, 0.0f}, false}, {{0.0f, -0.01f, 0.0f}, false}, {{0.0f, 1.0f, 2.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    }
}

// The second case starts at x = 2 - 1 = 1, exactly on the sample's right face, and counts; the
// third starts at 1.1 and doesn't.
TEST(Bounds, IntersectsCountsTouching) {
    struct Case { Bounds other; bool intersects; };
    const Case cases[] = {
        {Bounds({0.5f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}), true},
        {Bounds({2.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}), true},
        {Bounds({2.1f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}), false},
        {Bounds({0.0f, 1.0f, 0.0f}, {10.0f, 10.0f, 10.0f}), true},
        {Bounds({0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.Intersects(c.other), c.intersects) << testing::PrintToString(c.other.center);
        EXPECT_EQ(c.other.Intersects(kBox), c.intersects);
    }
}

TEST(Bounds, EncapsulateAndExpandGrow) {
    Bounds b = kBox;
    b.Encapsulate(Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(b.min(), Vector3(-1.0f, 0.0f, -2.0f));
    EXPECT_EQ(b.max(), Vector3(3.0f, 2.0f, 2.0f));
    b.Encapsulate(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(3.0f, 2.0f, 2.0f));
    b.Encapsulate(Bounds({0.0f, -5.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(b.min(), Vector3(-1.0f, -6.0f, -2.0f));
    b = kBox;
    // The amount is added to the full size, so each face moves out by half of it, here by 1.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(4.0f, 4.0f, 6.0f));
    EXPECT_EQ(b.center, kBox.center);
    b.Expand(Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(b.size(), Vector3(4.0f, 6.0f, 6.0f));
}

// Clamping per axis gives the closest point: (2, 4, -4) goes to (1, 2, -2), and 1 + 4 + 4 = 9. A
// point inside is its own closest point.
TEST(Bounds, ClosestPointAndDistance) {
    struct Case { Vector3 point, closest; float sqrDistance; };
    const Case cases[] = {
        {{0.5f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}, 0.0f},
        {{4.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 9.0f},
        {{2.0f, 4.0f, -4.0f}, {1.0f, 2.0f, -2.0f}, 9.0f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(kBox.ClosestPoint(c.point), c.closest));
        EXPECT_FLOAT_EQ(kBox.SqrDistance(c.point), c.sqrDistance);
    }
}

} // namespace
