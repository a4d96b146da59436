/*
 * Fixes the rotation conventions and checks the quaternion operations built on them. The axes are
 * right = x, up = y and forward = z, with angles in degrees. Early tests settle the turning
 * direction and the Euler order, and later ones use Euler to build inputs and expected results, so
 * a failure in the early ones should be looked at first. Rotations are mostly compared up to sign;
 * single components are checked where the sign or exact value matters.
 */
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;
using MathTest::SameAngle;
using MathTest::SameRotation;

// Sine and cosine of 45 degrees. A quaternion holds half the angle, so a quarter turn about one
// axis has this value in w and in that axis's component.
constexpr float kHalfSqrt2 = 0.70710678f;

TEST(Quaternion, PositiveAnglesFollowTheLeftHandRule) {
    // Turning vectors, rather than comparing components, ties each sign to something visible:
    // positive pitch takes the nose down, positive yaw turns it right, and positive roll takes up
    // towards left.
    struct Case { Vector3 euler, in, out; };
    const Case cases[] = {
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {{90.0f, 0.0f, 0.0f}, Vector3::up(), Vector3::forward()},
        {{-90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::up()},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{0.0f, 90.0f, 0.0f}, Vector3::right(), Vector3::back()},
        {{0.0f, -90.0f, 0.0f}, Vector3::forward(), Vector3::left()},
        {{0.0f, 0.0f, 90.0f}, Vector3::up(), Vector3::left()},
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{0.0f, 180.0f, 0.0f}, Vector3::forward(), Vector3::back()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << testing::PrintToString(c.euler);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler, in, out; };
    // Each of the first three cases would come out differently with some other order of axes. In
    // the last, pitch 30 takes forward to (0, -0.5, 0.866), and yaw 60 splits that 0.866 into x =
    // 0.75 and z = 0.433.
    const Case cases[] = {
        // Pitch down, then yaw: the nose stays down.
        {{90.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        // Roll up onto left, then yaw left round to forward.
        {{0.0f, 90.0f, 90.0f}, Vector3::up(), Vector3::forward()},
        // Roll up onto left, then pitch: left is the pitch axis.
        {{90.0f, 0.0f, 90.0f}, Vector3::up(), Vector3::left()},
        {{30.0f, 60.0f, 0.0f}, Vector3::forward(), {0.75f, -0.5f, 0.4330127f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << testing::PrintToString(c.euler);
        // Reads right to left: the z turn touches the vector first and the y turn last. This
        // checks Euler against three single-axis turns, through its overload with three floats.
        const Quaternion composed = Quaternion::AngleAxis(c.euler.y, Vector3::up()) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::right()) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z), composed));
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case { Vector3 euler, expected; };
    // Angles come back within 0..360, so -30 becomes 330. With pitch at 90 only yaw minus roll
    // counts: 30 - 40 = -10, reported as 350. With pitch at -90 only their sum counts: 30 + 40 =
    // 70.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{350.0f, 10.0f, 5.0f}, {350.0f, 10.0f, 5.0f}},
        {{45.0f, 135.0f, 270.0f}, {45.0f, 135.0f, 270.0f}},
        {{-30.0f, -60.0f, -90.0f}, {330.0f, 300.0f, 270.0f}},
        {{89.0f, 200.0f, 100.0f}, {89.0f, 200.0f, 100.0f}},
        {{0.0f, 720.0f + 15.0f, 0.0f}, {0.0f, 15.0f, 0.0f}},
        // Past the pole the same rotation is written with the pitch folded back.
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        // At the pole the roll is folded into the yaw.
        {{90.0f, 30.0f, 40.0f}, {90.0f, 350.0f, 0.0f}},
        {{-90.0f, 30.0f, 40.0f}, {270.0f, 70.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 angles = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // Compared around the circle, because rounding may turn an expected 0 into a value
            // just under 360. The range checks above make sure that the angle itself is still in
            // bounds.
            EXPECT_TRUE(SameAngle(angles[axis], c.expected[axis], 2e-3f))
                << "axis " << axis << " of " << testing::PrintToString(c.euler);
        }
        // Different angle triples can describe one rotation, so this checks that the reported
        // triple really rebuilds the original.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << testing::PrintToString(c.euler);
    }
}

TEST(Quaternion, AngleAxisAndBack) {
    // The axis has length 3 but must not affect the result: it's normalized first, which gives y =
    // sin 45.
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_NEAR(q.y, kHalfSqrt2, 1e-6f);
    EXPECT_NEAR(q.w, kHalfSqrt2, 1e-6f);
    float angle = 0.0f;
    Vector3 axis;
    // An angle above 180 comes back as given, not as 110 degrees about the opposite axis.
    Quaternion::AngleAxis(250.0f, Vector3(1.0f, 1.0f, 0.0f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 250.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(kHalfSqrt2, kHalfSqrt2, 0.0f)));
    // No turn has no axis of its own, so right is the agreed answer. A zero axis, tested last,
    // likewise gives the identity instead of dividing by zero length.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationFacesForwardWithUpAsRequested) {
    struct Case { Vector3 forward, up, expectedForward, expectedUp; };
    const float h = kHalfSqrt2;
    // Forward is kept exactly, and up is only a hint: for forward (1, 1, 0), its part at right
    // angles is (-h, h, 0). With up parallel to forward no such part is left. Turning forward
    // straight to up is then a pitch of -90, which carries up to back.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Vector3::forward(), Vector3::up()},
        {Vector3::right(), Vector3::up(), Vector3::right(), Vector3::up()},
        {Vector3::back(), Vector3::up(), Vector3::back(), Vector3::up()},
        {{0.0f, 0.0f, 5.0f}, {0.0f, 2.0f, 0.0f}, Vector3::forward(), Vector3::up()},
        {{1.0f, 1.0f, 0.0f}, Vector3::up(), {h, h, 0.0f}, {-h, h, 0.0f}},
        {{0.0f, -1.0f, 1.0f}, Vector3::up(), {0.0f, -h, h}, {0.0f, h, h}},
        // Up need not be perpendicular: it is straightened against forward.
        {Vector3::forward(), {0.0f, 1.0f, 1.0f}, Vector3::forward(), Vector3::up()},
        {Vector3::forward(), Vector3::right(), Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::down(), Vector3::forward(), Vector3::down()},
        // Forward along up: the shortest turn from the identity.
        {Vector3::up(), Vector3::up(), Vector3::up(), Vector3::back()},
        {Vector3::down(), Vector3::up(), Vector3::down(), Vector3::forward()},
        {Vector3::right(), Vector3::right(), Vector3::right(), Vector3::up()},
        {Vector3::forward(), Vector3::zero(), Vector3::forward(), Vector3::up()},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The dot product with itself is the squared length, so this demands a unit quaternion
        // even for directions that weren't normalized.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward(), c.expectedForward))
            << testing::PrintToString(c.forward) << " up " << testing::PrintToString(c.up);
        // One direction leaves the roll open; forward and up together settle the whole rotation.
        EXPECT_TRUE(Near(q * Vector3::up(), c.expectedUp))
            << testing::PrintToString(c.forward) << " up " << testing::PrintToString(c.up);
    }
}

TEST(Quaternion, LookRotationKnownRotations) {
    struct Case { Vector3 forward, up, euler; };
    // Up decides the roll even when forward needs no turn: with up towards left, the result is a
    // roll of 90. Facing down with up towards forward is a plain pitch of 90.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0.0f, 0.0f, 0.0f}},
        {Vector3::right(), Vector3::up(), {0.0f, 90.0f, 0.0f}},
        {Vector3::left(), Vector3::up(), {0.0f, -90.0f, 0.0f}},
        {Vector3::back(), Vector3::up(), {0.0f, 180.0f, 0.0f}},
        {{1.0f, 0.0f, 1.0f}, Vector3::up(), {0.0f, 45.0f, 0.0f}},
        {Vector3::down(), Vector3::forward(), {90.0f, 0.0f, 0.0f}},
        {Vector3::up(), Vector3::back(), {-90.0f, 0.0f, 0.0f}},
        {Vector3::forward(), Vector3::left(), {0.0f, 0.0f, 90.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), Quaternion::Euler(c.euler)))
            << testing::PrintToString(c.forward);
    }
    // Leaves out up, so this also checks the default. The component checks fix the sign too, which
    // SameRotation would accept either way.
    const Quaternion right = Quaternion::LookRotation(Vector3::right());
    EXPECT_NEAR(right.y, kHalfSqrt2, 1e-6f);
    EXPECT_NEAR(right.w, kHalfSqrt2, 1e-6f);
}

TEST(Quaternion, LookRotationOfZeroIsIdentity) {
    // Without a direction to face, the up hint is ignored as well; the second check passes right
    // and still expects the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()).w, 1.0f);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero(), Vector3::right()), Quaternion::identity()));
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
    struct Case { Vector3 from, to; };
    // Opposite directions are the hard cases: their cross product is zero and can't serve as the
    // axis, so another perpendicular one is needed. Lengths don't matter, as the scaled right and
    // up show.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},   {Vector3::up(), Vector3::forward()},
        {Vector3::forward(), Vector3::back()},    {Vector3::up(), Vector3::down()},
        {Vector3::right(), Vector3::left()},      {Vector3::right() * 3.0f, Vector3::up() * 2.0f},
        {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}}, {Vector3::forward(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << testing::PrintToString(c.from);
        // Many rotations take one direction to the other, with some twist about the target. Only
        // one without extra twist turns by exactly the angle between the vectors. For opposite
        // ones any half turn passes.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    // A zero vector has no direction, so the last check expects no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()),
                             Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    struct Case { Quaternion from, to; float maxDegrees, expectedFromStart; };
    const Quaternion start = Quaternion::identity();
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Case cases[] = {
        {start, quarter, 30.0f, 30.0f},
        {start, quarter, 0.0f, 0.0f},
        {start, quarter, 89.0f, 89.0f},
        {start, Quaternion::Euler(0.0f, -170.0f, 0.0f), 50.0f, 50.0f},
        {Quaternion::Euler(10.0f, 20.0f, 30.0f), Quaternion::Euler(-40.0f, 80.0f, 5.0f), 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        const Quaternion step = Quaternion::RotateTowards(c.from, c.to, c.maxDegrees);
        const float total = Quaternion::Angle(c.from, c.to);
        EXPECT_NEAR(Quaternion::Angle(c.from, step), c.expectedFromStart, 1e-2f);
        // The step must also bring the target nearer by the same amount. Checking the angle from
        // the start alone would accept a turn in a wrong direction.
        EXPECT_NEAR(Quaternion::Angle(step, c.to), total - c.expectedFromStart, 1e-2f);
    }
    // A partial turn toward a yaw stays level.
    const Vector3 turned = Quaternion::RotateTowards(start, quarter, 30.0f) * Vector3::forward();
    // A yaw of 30 gives x = sin 30 = 0.5 and z = cos 30 = 0.866, with y still 0.
    EXPECT_TRUE(Near(turned, Vector3(0.5f, 0.0f, 0.8660254f)));
}

TEST(Quaternion, RotateTowardsReachesTheTargetExactly) {
    // This target is about 92 degrees from the identity, so both limits below go beyond it.
    const Quaternion to = Quaternion::Euler(20.0f, 90.0f, 0.0f);
    for (const float maxDegrees : {100.0f, 360.0f}) {
        const Quaternion reached = Quaternion::RotateTowards(Quaternion::identity(), to, maxDegrees);
        // Exact comparison: once within reach, the target itself is returned, sign included. A
        // blended result would carry rounding errors, and a loop waiting for equality might never
        // end.
        EXPECT_EQ(reached.x, to.x);
        EXPECT_EQ(reached.y, to.y);
        EXPECT_EQ(reached.z, to.z);
        EXPECT_EQ(reached.w, to.w);
    }
    // The angle left is 0, so a step computed as limit divided by angle would divide by zero.
    const Quaternion same = Quaternion::RotateTowards(to, to, 5.0f);
    EXPECT_EQ(same.w, to.w);
}

TEST(Quaternion, SlerpAndLerpMidpointsTakeTheShortWay) {
    struct Case { Quaternion a, b, mid; };
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // The same rotation with each sign flipped. Its dot product with the identity is negative, so
    // blending without turning one sign round would go the long way.
    const Quaternion negatedQuarter(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    // From 170 to -170 the short way is 20 degrees through 180, not 340 through 0. The last case
    // has equal ends, where the sine that Slerp normally divides by is zero.
    const Case cases[] = {
        {Quaternion::identity(), quarter, Quaternion::Euler(0.0f, 45.0f, 0.0f)},
        {Quaternion::identity(), negatedQuarter, Quaternion::Euler(0.0f, 45.0f, 0.0f)},
        {Quaternion::Euler(0.0f, 170.0f, 0.0f), Quaternion::Euler(0.0f, -170.0f, 0.0f),
         Quaternion::Euler(0.0f, 180.0f, 0.0f)},
        {Quaternion::Euler(0.0f, 0.0f, -60.0f), Quaternion::Euler(0.0f, 0.0f, 60.0f), Quaternion::identity()},
        {Quaternion::Euler(10.0f, 0.0f, 0.0f), Quaternion::Euler(10.0f, 0.0f, 0.0f), Quaternion::Euler(10.0f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(c.a, c.b, 0.5f), c.mid));
        // At the midpoint both methods agree by symmetry, so one expected value serves for both.
        // At other fractions they differ.
        EXPECT_TRUE(SameRotation(Quaternion::Lerp(c.a, c.b, 0.5f), c.mid));
    }
}

TEST(Quaternion, SlerpIsEvenLerpIsNormalizedAndBothClamp) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0.0f, 120.0f, 0.0f);
    // Slerp turns at a steady rate: a quarter of 120 degrees is 30.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // Lerp would be at about 27.8 degrees here, so only its length is checked. The plain blend has
    // a squared length of about 0.81 and must be scaled back to 1.
    const Quaternion nlerp = Quaternion::Lerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Dot(nlerp, nlerp), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.5f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    // Unclamped, the turn carries on past the end: 1.5 * 120 = 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 v(1.0f, -2.0f, 3.0f);
    // Tested on both sides, since quaternion products depend on order. The vector check below
    // covers the same round trip through actual rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                             Quaternion::Euler(0.0f, -90.0f, 0.0f)));
}

TEST(Quaternion, AngleBetweenRotations) {
    const Quaternion quarter = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 90.0f, 1e-3f);
    // Negating a quaternion doesn't change the rotation, so the angle is 0. A yaw of 270 likewise
    // counts as 90 the other way.
    EXPECT_NEAR(Quaternion::Angle(quarter, Quaternion(-quarter.x, -quarter.y, -quarter.z, -quarter.w)), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f, 1e-3f);
    // For so small an angle the float dot product rounds to 1, and an arc cosine of it would give
    // 0. That misses the 1e-4 tolerance, so small angles need another method.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.01f, 0.0f, 0.0f)), 0.01f, 1e-4f);
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // A product must act like its factors applied one after the other, the right one first.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));
    // Pitch takes up to forward, and yaw takes forward to right. In the other order, yaw leaves up
    // alone and pitch then takes it to forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::up(), Vector3::forward()));
}

TEST(Quaternion, NormalizeScalesToUnitLength) {
    Quaternion q(0.0f, 2.0f, 0.0f, 2.0f);
    // Changes q in place, unlike normalized() below, which returns the result. The length is
    // sqrt(8), and 2 / sqrt(8) = 0.7071.
    q.Normalize();
    EXPECT_NEAR(q.y, kHalfSqrt2, 1e-6f);
    EXPECT_NEAR(q.w, kHalfSqrt2, 1e-6f);
    // A zero quaternion has no length to divide by; it becomes the identity instead of NaN.
    EXPECT_TRUE(SameRotation(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity()));
}

} // namespace
