/*
 * Checks curve evaluation against values worked out by hand. Between two keys the curve is a cubic
 * Hermite segment built from both values, the left key's out tangent and the right key's in
 * tangent. Outside the keys the nearest end value holds. The last test covers how keys are
 * inserted and kept in time order.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Mathf;

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
    }
}

TEST(AnimationCurve, LinearIsAStraightLineClampedAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    ExpectSamples(curve, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 2.5f}, {1.0f, 5.0f}, {1.5f, 7.5f}, {2.0f, 10.0f},
                          {3.0f, 10.0f}});
    // The slope is (10 - 0) / (2 - 0) = 5, and giving it to both ends reduces the cubic to a
    // straight line.
    EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 5.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 5.0f);
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(1.0f, 2.0f, 3.0f, 6.0f);
    // 3s^2 - 2s^3 over the interval.
    ExpectSamples(curve, {{0.0f, 2.0f}, {1.0f, 2.0f}, {1.5f, 2.625f}, {2.0f, 4.0f}, {2.5f, 5.375f}, {3.0f, 6.0f},
                          {9.0f, 6.0f}});
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(1.0f + h) - curve.Evaluate(1.0f)) / h, 0.0f, 0.02f);
    EXPECT_NEAR((curve.Evaluate(3.0f) - curve.Evaluate(3.0f - h)) / h, 0.0f, 0.02f);
}

TEST(AnimationCurve, TangentsAreSlopesScaledByTheKeyInterval) {
    // Flat ends with slope 1 leaving the first key and slope -1 entering the second make a hump.
    const AnimationCurve unit({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 0.0f, -1.0f, 0.0f)});
    // Both values are zero, so the tangents alone shape the curve: 0.125 * 1 + (-0.125) * (-1) =
    // 0.25.
    EXPECT_NEAR(unit.Evaluate(0.5f), 0.25f, 1e-6f);
    const AnimationCurve wide({Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 0.0f, -1.0f, 0.0f)});
    // The same slopes over an interval of 2 are scaled by 2, so the midpoint doubles to 0.5.
    // Without the scaling, the measured end slopes below would be halved.
    EXPECT_NEAR(wide.Evaluate(1.0f), 0.5f, 1e-6f);
    const float h = 1e-3f;
    EXPECT_NEAR((wide.Evaluate(h) - wide.Evaluate(0.0f)) / h, 1.0f, 0.01f);
    EXPECT_NEAR((wide.Evaluate(2.0f) - wide.Evaluate(2.0f - h)) / h, -1.0f, 0.01f);
}

TEST(AnimationCurve, SmallCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve one({Keyframe(1.0f, 7.0f)});
    ExpectSamples(one, {{0.0f, 7.0f}, {1.0f, 7.0f}, {5.0f, 7.0f}});
    ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 4.0f), {{-1.0f, 4.0f}, {0.3f, 4.0f}, {2.0f, 4.0f}});
    // Equal times leave no interval to divide by for a slope, so the curve collapses to a single
    // key.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).length(), 1);
}

TEST(AnimationCurve, MoreKeysEvaluatePerSegment) {
    // The middle key arrives with slope 1 and leaves with slope -2, so each side is a straight
    // line with a corner at time 1. Mixing up the two tangents would bend both.
    const AnimationCurve curve({Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, -2.0f),
                                Keyframe(2.0f, -1.0f, -2.0f, -2.0f)});
    ExpectSamples(curve, {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 0.0f}, {2.0f, -1.0f}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    // An infinite tangent needs its own case: in the cubic it would be multiplied by zero at the
    // first key and give NaN. The value stays at 1 until the next key is reached, then jumps to 3.
    const AnimationCurve steps({Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 3.0f)});
    ExpectSamples(steps, {{0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 3.0f}});
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve({Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f)});
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    // AddKey returns the index where the key landed after sorting, so 1 falls between the keys at
    // 0 and 2.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(3.0f, 30.0f)), 3);
    EXPECT_EQ(curve.AddKey(-1.0f, -10.0f), 0);
    // A key already exists at time 1, so the new one is refused with -1. The old value of 10
    // stays, as the loop below confirms.
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    ASSERT_EQ(curve.length(), 5);
    const float times[] = {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(curve.keys()[i].time, times[i]);
        EXPECT_EQ(curve.keys()[i].value, times[i] * 10.0f);
    }
}

} // namespace
