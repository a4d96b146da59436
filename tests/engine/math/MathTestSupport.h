/*
 * Gives the math tests readable failure output and comparisons that allow for rounding. The
 * PrintTo overloads turn math values into text, and the comparison helpers use that text, or the
 * bare numbers for angles, in the AssertionResult they return. A test wraps such a result in
 * EXPECT_TRUE, which then prints the values instead of just "false".
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print. Outside it, failures would fall back to another form, such as
// raw bytes.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) { *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

} // namespace Engine

namespace MathTest {

// The tolerance holds for each axis on its own, not for the distance between the points. A NaN
// component fails, as its comparison is false.
inline ::testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

// q and -q are the same rotation, so rotations are compared through |dot|.
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float tolerance = 1e-5f) {
    // Both quaternions must have unit length, because the dot product isn't divided by their
    // lengths. It is the cosine of half the angle between them, so the default tolerance lets
    // through about half a degree.
    const float dot = std::abs(actual.x * expected.x + actual.y * expected.y + actual.z * expected.z +
                               actual.w * expected.w);
    if (dot >= 1.0f - tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not the rotation "
                                         << ::testing::PrintToString(expected) << " (|dot| " << dot << ")";
}

// Degrees compared around the circle, so 359.9999 matches 0.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
    // std::remainder gives the signed distance to the nearest multiple of 360, within -180..180:
    // 350 against -10 differs by 360, which becomes 0.
    const float difference = std::remainder(actual - expected, 360.0f);
    if (std::abs(difference) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

} // namespace MathTest
