/*
 * Checks FloatValueSmoothDamper, which moves a current value towards targetValue by one
 * Mathf::SmoothDamp step per update and carries currentVelocity over to the next. A caller sets
 * the target and updates with a delta, or passes target, settings and delta together. Reset puts
 * value and target on one number and clears the velocity. Derived classes hear of updates through
 * OnValueChanged.
 */
#include "src/core/FloatValueSmoothDamper.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace {

using Engine::Mathf;
using Tarvo::FloatValueSmoothDamper;

class CountingDamper : public FloatValueSmoothDamper {
public:
    using FloatValueSmoothDamper::FloatValueSmoothDamper;
    void OnValueChanged() override { ++changes; }
    int changes = 0;
};

TEST(FloatValueSmoothDamper, StartsAtRestOnItsInitialValue) {
    FloatValueSmoothDamper damper(3.0f, 0.5f, 10.0f);
    EXPECT_EQ(damper.CurrentValue(), 3.0f);
    EXPECT_EQ(damper.targetValue, 3.0f);
    EXPECT_EQ(damper.currentVelocity, 0.0f);
    EXPECT_EQ(damper.smoothDampTime, 0.5f);
    EXPECT_EQ(damper.maxSpeed, 10.0f);
    // Value and target are equal and the velocity is zero, so a step leaves the value exactly
    // where it was.
    damper.UpdateObject(0.02f);
    EXPECT_EQ(damper.CurrentValue(), 3.0f);
}

TEST(FloatValueSmoothDamper, UpdateTakesOneSpringStep) {
    FloatValueSmoothDamper damper(0.0f, 1.0f, Mathf::Infinity);
    damper.SetTargetValue(10.0f);
    damper.UpdateObject(0.1f);
    // The damper starts at rest, so the reference step starts from zero velocity too; both results
    // must then match bit for bit.
    float velocity = 0.0f;
    const float expected = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(damper.CurrentValue(), expected);
    EXPECT_EQ(damper.currentVelocity, velocity);
}

TEST(FloatValueSmoothDamper, NeverPassesATargetBelow) {
    struct Case { float smoothTime, deltaTime; };
    // The pairs include a step ten times the smoothing time (0.5 against 0.05) and a smoothing
    // time of zero, where a large step could overshoot.
    const Case cases[] = {{0.3f, 0.02f}, {0.05f, 0.5f}, {0.0f, 0.02f}, {2.0f, 1.0f}};
    for (const Case& c : cases) {
        FloatValueSmoothDamper damper(100.0f, c.smoothTime, Mathf::Infinity);
        damper.SetTargetValue(-5.0f);
        for (int step = 0; step < 300; ++step) {
            damper.UpdateObject(c.deltaTime);
            ASSERT_GE(damper.CurrentValue(), -5.0f) << "smooth time " << c.smoothTime << " step " << step;
        }
        // Even the slowest pairing has time to settle: 300 steps of 0.02 make 6 seconds, twenty
        // times the smoothing time of 0.3.
        EXPECT_NEAR(damper.CurrentValue(), -5.0f, 1e-3f);
    }
}

TEST(FloatValueSmoothDamper, ZeroSmoothingTimeReachesTheTargetAlmostAtOnce) {
    FloatValueSmoothDamper damper(0.0f, 0.0f, Mathf::Infinity);
    damper.SetTargetValue(1.0f);
    damper.UpdateObject(0.02f);
    EXPECT_NEAR(damper.CurrentValue(), 1.0f, 1e-3f);
}

TEST(FloatValueSmoothDamper, UpdateWithSettingsReplacesThemFirst) {
    FloatValueSmoothDamper damper(0.0f, 5.0f, 1.0f);
    // The constructor's slow settings (5 seconds, speed 1) must not affect this step. It has to
    // land where a damper built with the new settings lands.
    damper.UpdateObject(10.0f, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(damper.targetValue, 10.0f);
    EXPECT_EQ(damper.smoothDampTime, 1.0f);
    EXPECT_EQ(damper.maxSpeed, Mathf::Infinity);
    FloatValueSmoothDamper reference(0.0f, 1.0f, Mathf::Infinity);
    reference.SetTargetValue(10.0f);
    reference.UpdateObject(0.1f);
    EXPECT_EQ(damper.CurrentValue(), reference.CurrentValue());
}

TEST(FloatValueSmoothDamper, ResetJumpsAndStops) {
    FloatValueSmoothDamper damper(0.0f, 1.0f, Mathf::Infinity);
    damper.SetTargetValue(10.0f);
    damper.UpdateObject(0.1f);
    // Makes sure there is a velocity for Reset to clear; otherwise the last check would prove
    // nothing.
    ASSERT_NE(damper.currentVelocity, 0.0f);
    damper.Reset(4.0f);
    EXPECT_EQ(damper.CurrentValue(), 4.0f);
    EXPECT_EQ(damper.targetValue, 4.0f);
    EXPECT_EQ(damper.currentVelocity, 0.0f);
}

TEST(FloatValueSmoothDamper, EveryUpdateNotifiesTheDerivedClass) {
    CountingDamper damper(0.0f, 1.0f, Mathf::Infinity);
    // The value stays at 0 here because the target is 0 as well, yet the hook is called: it marks
    // an update, not a difference.
    damper.UpdateObject(0.1f);
    damper.UpdateObject(1.0f, 1.0f, 2.0f, 0.1f);
    EXPECT_EQ(damper.changes, 2);
}

TEST(FloatValueSmoothDamper, IsAnUpdatableThatStaysRegistered) {
    FloatValueSmoothDamper damper(0.0f, 1.0f, 1.0f);
    Tarvo::IRegisterableUpdatable& updatable = damper;
    EXPECT_FALSE(updatable.IsRegistered());
    updatable.SetIsRegistered(true);
    EXPECT_TRUE(damper.IsRegistered());
    EXPECT_FALSE(updatable.CanBeRemovedFromUpdate());
    damper.SetTargetValue(1.0f);
    // Updating through the interface runs the same step, so the damper can be driven by an updater
    // that knows nothing of its type.
    updatable.UpdateObject(0.1f);
    EXPECT_GT(damper.CurrentValue(), 0.0f);
}

} // namespace
