/*
 * Checks the 3D vector type: axis conventions, arithmetic, projection, angles, spherical
 * interpolation and critically important motion smoothing. Most tests compare one call with a
 * hand-worked value, often through a table of cases. The SmoothDamp tests instead feed position
 * and velocity back in step after step and check what must hold along the way, such as not passing
 * the target or exceeding the speed limit.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;

// Swapping the operands flips the sign, as the last line shows: up x forward is right, but forward
// x up is left.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::up()), Vector3::left());
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v + Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(v - Vector3::one(), Vector3(0.0f, 1.0f, 2.0f));
    EXPECT_EQ(-v, Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(v * 2.0f, 2.0f * v);
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1.0f, 1.5f));
    EXPECT_NE(v, Vector3::zero());
    // From here on v is (1, 2, 7), which the expectations below rely on: its dot with (1, 1, 1) is
    // 10.
    v[2] = 7.0f;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_FLOAT_EQ(Vector3::Dot(v, Vector3(1.0f, 1.0f, 1.0f)), 10.0f);
    EXPECT_EQ(Vector3::Scale(v, Vector3(2.0f, 0.0f, -1.0f)), Vector3(2.0f, 0.0f, -7.0f));
    EXPECT_EQ(Vector3::Min(v, Vector3(0.0f, 5.0f, 5.0f)), Vector3(0.0f, 2.0f, 5.0f));
    EXPECT_EQ(Vector3::Max(v, Vector3(0.0f, 5.0f, 5.0f)), Vector3(1.0f, 5.0f, 7.0f));
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // A 2D vector fills x and y and leaves z at 0; the cast back at the end of this test drops z.
    const Vector3 v(Vector2(1.0f, 2.0f));
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 3.0f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(4.0f, 5.0f, 6.0f)), Vector2(4.0f, 5.0f));
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
    EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f)));
    // Below a small length the direction is treated as undefined, so the result is zero and not a
    // unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    Vector3 v(0.0f, 0.0f, 2.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(0.0f, 3.0f, 4.0f)), 5.0f);
}

TEST(Vector3, LerpMoveTowardsAndClampMagnitude) {
    const Vector3 a(0.0f, 0.0f, 0.0f);
    const Vector3 b(10.0f, 0.0f, 0.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.3f), Vector3(3.0f, 0.0f, 0.0f));
    // Lerp stops at b for t above 1, whereas LerpUnclamped carries on to 20.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), Vector3(4.0f, 0.0f, 0.0f));
    // A step of 40 is longer than the 10 that remain, so the move ends exactly on b.
    EXPECT_EQ(Vector3::MoveTowards(a, b, 40.0f), b);
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f)));
    // A vector shorter than the limit, here about 1.41 against 5, must come back unchanged and not
    // be stretched.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 1.0f, 1.0f), 5.0f), Vector3(0.0f, 1.0f, 1.0f));
}

TEST(Vector3, ProjectionAndReflection) {
    const Vector3 v(2.0f, 3.0f, 4.0f);
    // The axis need not be unit length: dot(v, n) / dot(n, n) is 15 / 25 = 0.6, and 0.6 * 5 gives
    // 3.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.0f, 3.0f, 0.0f)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(2.0f, 0.0f, 4.0f)));
    // A zero axis would mean dividing by zero, so the projection is defined as zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f)));
}

TEST(Vector3, AngleIsUnsignedDegrees) {
    struct Case { Vector3 from, to; float degrees; };
    // The last row is a slope of 0.001 radians, or 0.0572958 degrees. The cosine there is about
    // 0.9999995, where neighbouring floats are 6e-8 apart, so a plain float arc cosine could miss
    // the 1e-4 tolerance. The zero vector has no direction and gives 0.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f},
        {Vector3::forward(), Vector3(0.0f, 0.0f, 5.0f), 0.0f},
        {Vector3::forward(), Vector3(1.0f, 0.0f, 1.0f), 45.0f},
        {Vector3::zero(), Vector3::up(), 0.0f},
        {Vector3::forward(), Vector3(0.0f, 0.001f, 1.0f), 0.0572958f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << testing::PrintToString(c.to);
    }
}

TEST(Vector3, SignedAngleFollowsTheAxis) {
    struct Case { Vector3 from, to, axis; float degrees; };
    // The expected sign is that of Dot(Cross(from, to), axis): forward x right is up, so the turn
    // is +90 about up and -90 about down. The axis length does not matter, as (0, 2, 0) shows. For
    // opposite vectors the cross product is zero and the result is +180.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90.0f},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90.0f},
        // A positive turn about right pitches forward down.
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::up(), Vector3::right(), -90.0f},
        {Vector3::up(), Vector3::left(), Vector3::forward(), 90.0f},
        {Vector3::forward(), Vector3(1.0f, 0.0f, 1.0f), Vector3(0.0f, 2.0f, 0.0f), 45.0f},
        {Vector3::forward(), Vector3::forward(), Vector3::up(), 0.0f},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f)
            << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);
    }
}

TEST(Vector3, SlerpTurnsTheDirectionAndBlendsTheLength) {
    struct Case { Vector3 a, b; float t; Vector3 expected; };
    const float h = 0.70710678f;
    // Direction and length blend separately: halfway from 2 * forward to 4 * right is turned 45
    // degrees with length 3, and a third of the way from forward to up is 30 degrees, (0, sin 30,
    // cos 30). Values of t outside 0 to 1 are clamped. A zero vector has no direction to turn
    // from, so that row expects a straight blend, and parallel vectors change only in length, 2 +
    // 0.25 * 2 = 2.5.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 0.5f, {h, 0.0f, h}},
        {Vector3::forward() * 2.0f, Vector3::right() * 4.0f, 0.5f, Vector3(h, 0.0f, h) * 3.0f},
        {Vector3::forward(), Vector3::up(), 1.0f / 3.0f, {0.0f, 0.5f, 0.8660254f}},
        {Vector3::forward(), Vector3::right(), 2.0f, Vector3::right()},
        {Vector3::forward(), Vector3::right(), -1.0f, Vector3::forward()},
        {Vector3::zero(), Vector3::right() * 2.0f, 0.5f, Vector3::right()},
        {Vector3::up() * 2.0f, Vector3::up() * 4.0f, 0.25f, Vector3::up() * 2.5f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected)) << c.t;
    }
}

TEST(Vector3, SlerpBetweenOppositeVectorsStaysOnTheSphere) {
    // Opposite vectors do not define a plane to turn in, and a straight blend would pass through
    // zero at the midpoint. The checks accept any unit vector perpendicular to forward, so the
    // choice of plane stays open.
    const Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::forward()), 0.0f, 1e-5f);
}

TEST(Vector3SmoothDamp, NeverPassesTheTarget) {
    struct Case { Vector3 current, target, velocity; float smoothTime, deltaTime; };
    // Beyond the ordinary approach, the rows cover a time step ten times the smoothing time, a
    // starting velocity that would cover 20 units in one step with only 10 to go, and a smoothing
    // time of zero.
    const Case cases[] = {
        {{10.0f, 0.0f, 0.0f}, Vector3::zero(), Vector3::zero(), 0.3f, 0.02f},
        {{10.0f, -4.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, Vector3::zero(), 0.1f, 1.0f},
        {{10.0f, 0.0f, 0.0f}, Vector3::zero(), {-1000.0f, 0.0f, 0.0f}, 0.3f, 0.02f},
        {{0.0f, 5.0f, 0.0f}, Vector3::zero(), Vector3::zero(), 0.0f, 0.02f},
    };
    for (const Case& c : cases) {
        Vector3 current = c.current;
        Vector3 velocity = c.velocity;
        // Taken once from the starting point, so the check in the loop keeps a fixed direction.
        const Vector3 toTarget = c.target - c.current;
        for (int step = 0; step < 200; ++step) {
            // SmoothDamp updates velocity through the reference, so the same variable has to go
            // into the next step.
            current = Vector3::SmoothDamp(current, c.target, velocity, c.smoothTime, Mathf::Infinity, c.deltaTime);
            // The dot is negative while current is short of the target and turns positive beyond
            // it. With a start at x = 10 and a target at 0, x = 10 gives -100, but x = -1 would
            // give +10.
            ASSERT_LE(Vector3::Dot(current - c.target, toTarget), 1e-4f) << "step " << step;
        }
        EXPECT_TRUE(Near(current, c.target, 1e-3f));
    }
}

TEST(Vector3SmoothDamp, AnOvershootLandsOnTheTargetAtRest) {
    Vector3 velocity(0.0f, 0.0f, 1000.0f);
    const Vector3 target(0.0f, 0.0f, 1.0f);
    // At a speed of 1000 the target one unit away would be passed within the step, so the position
    // must be exactly the target. The velocity has to be cleared too, or the next step would set
    // off again.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, velocity, 0.3f, Mathf::Infinity, 0.1f), target);
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(Vector3SmoothDamp, MatchesTheFloatFormAlongOneAxis) {
    // With movement on y alone and no speed limit, the vector form should reduce to the float one,
    // in both the position and the velocity it leaves behind.
    Vector3 vectorVelocity;
    float floatVelocity = 0.0f;
    const Vector3 result =
        Vector3::SmoothDamp(Vector3::zero(), Vector3(0.0f, 10.0f, 0.0f), vectorVelocity, 1.0f, Mathf::Infinity, 0.1f);
    const float expected = Mathf::SmoothDamp(0.0f, 10.0f, floatVelocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(result, Vector3(0.0f, expected, 0.0f)));
    EXPECT_TRUE(Near(vectorVelocity, Vector3(0.0f, floatVelocity, 0.0f)));
}

TEST(Vector3SmoothDamp, MaxSpeedLimitsTheLengthNotTheDirection) {
    // From rest, a far target behaves as one maxSpeed * smoothTime away along the same line.
    const Vector3 direction = Vector3(3.0f, 0.0f, 4.0f).normalized();
    Vector3 farVelocity;
    Vector3 nearVelocity;
    // A speed of 5 over a smoothing time of 1 limits the offset to 5 units. Limiting x and z
    // separately would turn (600, 0, 800) into (5, 0, 5) and bend the path, which the comparison
    // with the near target would reveal.
    const Vector3 far = Vector3::SmoothDamp(Vector3::zero(), direction * 1000.0f, farVelocity, 1.0f, 5.0f, 0.1f);
    const Vector3 near =
        Vector3::SmoothDamp(Vector3::zero(), direction * 5.0f, nearVelocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(Near(far, near));
    EXPECT_TRUE(Near(farVelocity, nearVelocity));

    Vector3 current;
    Vector3 velocity;
    // 500 steps of 0.02 are 10 seconds, about 50 units at this speed, so the target 1000 away
    // stays far off and the velocity has time to settle just under the limit.
    for (int step = 0; step < 500; ++step) {
        current = Vector3::SmoothDamp(current, direction * 1000.0f, velocity, 0.5f, 5.0f, 0.02f);
        ASSERT_LE(velocity.magnitude(), 5.0f * 1.001f);
    }
    EXPECT_GT(velocity.magnitude(), 5.0f * 0.97f);
    EXPECT_TRUE(Near(current.normalized(), direction));
}

} // namespace
