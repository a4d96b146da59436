/*
 * Checks the 4D vector type with hand-worked values for arithmetic, the static helpers,
 * bounds-checked indexing and conversion to and from the 3D type. The single test changes v
 * partway through, so the order of its lines matters.
 */
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Vector3;
using Engine::Vector4;

TEST(Vector4, ArithmeticAndHelpers) {
    Vector4 v(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(v + Vector4::one(), Vector4(2.0f, 3.0f, 4.0f, 5.0f));
    EXPECT_EQ(v - Vector4::one(), Vector4(0.0f, 1.0f, 2.0f, 3.0f));
    EXPECT_EQ(v * 2.0f / 4.0f, Vector4(0.5f, 1.0f, 1.5f, 2.0f));
    EXPECT_FLOAT_EQ(Vector4::Dot(v, Vector4::one()), 10.0f);
    EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 3.0f).normalized(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), v, 0.5f), Vector4(0.5f, 1.0f, 1.5f, 2.0f));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0.0f, 0.0f, 0.0f, 10.0f), 3.0f),
              Vector4(0.0f, 0.0f, 0.0f, 3.0f));
    // The axis has length 2: dot 8 over squared length 4 is 2, and 2 * 2 gives w = 4.
    EXPECT_EQ(Vector4::Project(v, Vector4(0.0f, 0.0f, 0.0f, 2.0f)), Vector4(0.0f, 0.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector4::Scale(v, Vector4(1.0f, 0.0f, 1.0f, 0.0f)), Vector4(1.0f, 0.0f, 3.0f, 0.0f));
    v[3] = 9.0f;
    EXPECT_EQ(v.w, 9.0f);
    // The valid indices end at 3, which is w; 4 must throw.
    EXPECT_THROW(v[4], std::out_of_range);
    // The cast just drops w. It is 9 by now, and x, y and z are not divided by it.
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
}

} // namespace
