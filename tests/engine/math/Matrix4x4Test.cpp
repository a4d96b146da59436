/*
 * Checks 4x4 matrices used on column vectors: storage, composition, inversion and the two
 * projections. Results are compared either entry by entry or by moving points through a matrix and
 * looking where they land. The transform tests take quaternion and vector math as their reference,
 * so a fault there can show up here too.
 */
#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    // Stops at the first entry that differs. The index reported is row + 4 * column.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure() << "entry " << i << ": " << actual.m[i] << " vs " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, StoresColumnsContiguously) {
    Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m.m[14], 3.0f);
    // Arguments are row, then column, and the entry sits at row + 4 * column: (0, 3) is m[12], and
    // (3, 0) is m[3].
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.m[3], 5.0f);
    // Indices are checked one by one: row 4 of column 0 would land on m[4], inside the array, but
    // must still throw.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    struct Case { Vector3 position; Quaternion rotation; Vector3 scale; Vector3 point; };
    const Case cases[] = {
        {{1.0f, 2.0f, 3.0f}, Quaternion::identity(), Vector3::one(), {1.0f, 1.0f, 1.0f}},
        {Vector3::zero(), Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::one(), Vector3::forward()},
        {{5.0f, 0.0f, -2.0f}, Quaternion::Euler(30.0f, 45.0f, 60.0f), {2.0f, 3.0f, 0.5f}, {1.0f, -1.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        // Works the result out without a matrix. In the last case, (1, -1, 2) scales to (2, -3, 1)
        // before it's turned and moved; the uneven scale exposes a swap of scaling and turning.
        const Vector3 expected = c.position + c.rotation * Vector3::Scale(c.scale, c.point);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(c.point), expected));
        EXPECT_TRUE(Near(trs.MultiplyPoint(c.point), expected));
        // Directions take the scale and rotation but not the position.
        EXPECT_TRUE(Near(trs.MultiplyVector(c.point), c.rotation * Vector3::Scale(c.scale, c.point)));
        // The rightmost factor acts first, so the product reads in reverse: scale, rotate,
        // translate.
        const Matrix4x4 composed =
            Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
        EXPECT_TRUE(NearMatrix(trs, composed));
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    const Matrix4x4 trs =
        Matrix4x4::TRS({5.0f, -1.0f, 2.0f}, Quaternion::Euler(30.0f, 45.0f, 60.0f), {2.0f, 3.0f, 0.5f});
    EXPECT_TRUE(NearMatrix(trs * trs.inverse(), Matrix4x4::identity()));
    EXPECT_TRUE(NearMatrix(trs.inverse() * trs, Matrix4x4::identity()));
    const Vector3 p(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(Near(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-4f));
    // A projection's bottom row isn't (0, 0, 0, 1), so this covers the general inverse, which a
    // shortcut for plain transforms wouldn't get right.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    EXPECT_TRUE(NearMatrix(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f));
    // A scale of 0 flattens y and can't be undone; the inverse is then the zero matrix, with no
    // tolerance and no exception.
    EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    const Matrix4x4 trs = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), Vector3::one());
    const Matrix4x4 t = trs.transpose();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.GetRow(i), trs.GetColumn(i));
    }
    // A rotation's transpose is its inverse.
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(10.0f, 20.0f, 30.0f));
    EXPECT_TRUE(NearMatrix(r.transpose(), r.inverse()));
}

TEST(Matrix4x4, MatrixTimesVectorAppliesTheRightFactorFirst) {
    const Matrix4x4 move = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Forward turns to (1, 0, 0) and then moves to x = 11. In the other order, (10, 0, 1) is
    // turned and ends at (1, 0, -10).
    EXPECT_TRUE(Near((move * turn).MultiplyPoint(Vector3::forward()), {11.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near((turn * move).MultiplyPoint(Vector3::forward()), {1.0f, 0.0f, -10.0f}));
    // With w = 0 the translation column is multiplied by zero, so the vector stays as it is.
    const Vector4 v = move * Vector4(1.0f, 2.0f, 3.0f, 0.0f);
    EXPECT_EQ(v, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
}

TEST(Matrix4x4, PerspectiveMapsTheDepthRangeToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    // The camera looks along -z, so the near plane lies at z = -1. MultiplyPoint divides by w,
    // which is why its results can be compared with -1 and 1.
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -10.0f}), {0.0f, 0.0f, 1.0f}));
    // The edge of a 90 degree view at depth 5 is 5 up and 10 across (aspect 2).
    EXPECT_TRUE(Near(p.MultiplyPoint({10.0f, 5.0f, -5.0f}), {1.0f, 1.0f, p.MultiplyPoint({0.0f, 0.0f, -5.0f}).z}));
    const Vector4 clip = p * Vector4(0.0f, 0.0f, -5.0f, 1.0f);
    // The product with a Vector4 isn't divided, so w still holds the distance in front of the
    // camera.
    EXPECT_FLOAT_EQ(clip.w, 5.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // Near and far are distances along -z: z = -0.5 lands on -1 and z = -20 on 1. The resulting
    // cube runs from -1 to 1 on each axis.
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 20.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4.0f, -2.0f, -0.5f}), {-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4.0f, 2.0f, -20.0f}), {1.0f, 1.0f, 1.0f}));
}

} // namespace
