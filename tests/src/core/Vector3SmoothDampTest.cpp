/*
 * Checks a stateful wrapper around Vector3::SmoothDamp that keeps the value, target, velocity,
 * smoothing time and speed limit between calls. Each Update moves the value one step and carries
 * the velocity on, so results depend on the calls made before.
 */
#include "src/core/Vector3SmoothDamp.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace {

using Engine::Mathf;
using Engine::Vector3;
using Tarvo::Vector3SmoothDamp;

TEST(Vector3SmoothDamp, StartsOnItsInitialValue) {
    Vector3SmoothDamp damp({1.0f, 2.0f, 3.0f}, 0.5f, 10.0f);
    EXPECT_EQ(damp.CurrentValue(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(damp.targetValue, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(damp.velocity, Vector3::zero());
    EXPECT_EQ(damp.smoothingTime, 0.5f);
    EXPECT_EQ(damp.maxSpeed, 10.0f);
}

TEST(Vector3SmoothDamp, UpdateTakesOneSpringStep) {
    Vector3SmoothDamp damp(Vector3::zero(), 1.0f, Mathf::Infinity);
    damp.SetTargetValue({0.0f, 0.0f, 10.0f});
    damp.Update(0.1f);
    Vector3 velocity;
    // SmoothDamp takes the velocity by reference and changes it, so both outputs can be compared
    // exactly with the wrapper's state.
    const Vector3 expected =
        Vector3::SmoothDamp(Vector3::zero(), {0.0f, 0.0f, 10.0f}, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(damp.CurrentValue(), expected);
    EXPECT_EQ(damp.velocity, velocity);
}

TEST(Vector3SmoothDamp, NeverPassesTheTarget) {
    Vector3SmoothDamp damp({10.0f, 10.0f, 0.0f}, 0.2f, Mathf::Infinity);
    damp.SetTargetValue(Vector3::zero());
    // 300 steps of 0.05 make 15 seconds, 75 times the smoothing time, so the value must have
    // settled. Coming from 10 towards 0, a negative component would mean an overshoot.
    for (int step = 0; step < 300; ++step) {
        damp.Update(0.05f);
        ASSERT_GE(damp.CurrentValue().x, 0.0f) << step;
        ASSERT_GE(damp.CurrentValue().y, 0.0f) << step;
    }
    EXPECT_LT(damp.CurrentValue().magnitude(), 1e-3f);
}

TEST(Vector3SmoothDamp, ZeroSmoothingTimeReachesTheTargetAlmostAtOnce) {
    Vector3SmoothDamp damp(Vector3::zero(), 0.0f, Mathf::Infinity);
    damp.Update({3.0f, 0.0f, 4.0f}, 0.0f, 0.02f);
    // The value has a distance of 5 to cover and must be within 0.001 after one step.
    EXPECT_LT(Vector3::Distance(damp.CurrentValue(), {3.0f, 0.0f, 4.0f}), 1e-3f);
}

TEST(Vector3SmoothDamp, UpdateWithTargetReplacesTargetAndTime) {
    Vector3SmoothDamp damp(Vector3::zero(), 5.0f, Mathf::Infinity);
    damp.Update({1.0f, 0.0f, 0.0f}, 0.5f, 0.1f);
    EXPECT_EQ(damp.targetValue, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(damp.smoothingTime, 0.5f);
    // Built with 0.5 from the start, this one must land on the same value, so the 5.0 given to
    // damp no longer has any effect.
    Vector3SmoothDamp reference(Vector3::zero(), 0.5f, Mathf::Infinity);
    reference.SetTargetValue({1.0f, 0.0f, 0.0f});
    reference.Update(0.1f);
    EXPECT_EQ(damp.CurrentValue(), reference.CurrentValue());
}

TEST(Vector3SmoothDamp, SetInitialValueKeepsTheVelocityAndResetStops) {
    Vector3SmoothDamp damp(Vector3::zero(), 1.0f, Mathf::Infinity);
    damp.SetTargetValue({10.0f, 0.0f, 0.0f});
    damp.Update(0.1f);
    const Vector3 moving = damp.velocity;
    // With a zero velocity here, the later check that it is kept would prove nothing.
    ASSERT_NE(moving, Vector3::zero());
    damp.SetInitialValue({5.0f, 5.0f, 5.0f});
    EXPECT_EQ(damp.CurrentValue(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(damp.targetValue, Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(damp.velocity, moving);
    // Reset clears only the velocity, so a standstill at a new place takes both SetInitialValue
    // and Reset.
    damp.Reset();
    EXPECT_EQ(damp.velocity, Vector3::zero());
    EXPECT_EQ(damp.CurrentValue(), Vector3(5.0f, 5.0f, 5.0f));
}

} // namespace
