/*
 * Compares every easing curve with a table of values at five times. One test checks the values
 * within a tolerance, another checks that no ease lacks a row and that the ends are exact, and the
 * last varies the overshoot of the back eases.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using Engine::Ease;
using Engine::Easing;

// Rows can be cross-checked, because each out ease is its in ease turned around: out(t) = 1 - in(1
// - t). In-bounce at 0.75 is 0.5273438, and 1 minus that is out-bounce at 0.25, 0.4726562.
struct EaseCase {
    Ease ease;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from the classic (time, begin, change, duration) forms of each ease, not from the engine's
// code; the power eases are plain fractions (out-quad at 0.25: 1 - 0.75^2 = 0.4375).
const EaseCase Cases[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Ease::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

// The tolerance covers the table's rounding to about seven digits. No overshoot is passed, so the
// back rows hold for the default one.
TEST(Easing, EveryEaseMatchesItsWorkedValues) {
    // Must stay in step with the order of the expected values.
    const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : Cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.expected[i], 2e-6f)
                << "ease " << static_cast<int>(c.ease) << " at t = " << ts[i];
        }
    }
}

TEST(Easing, TheTableCoversEveryEaseAndEndsAreExact) {
    std::set<int> covered;
    for (const EaseCase& c : Cases) covered.insert(static_cast<int>(c.ease));
    // Walks the enum by number, so it relies on Linear being the first ease and InOutBounce the
    // last. An ease added between them without a row fails here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_TRUE(covered.count(e)) << "ease " << e << " has no row";
        // Exactly, so a finished tween writes its end value and not one a rounding step away.
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << "ease " << e;
        // Equality is stricter than it looks for some curves: the plain in-expo formula 2^(10(t -
        // 1)) gives about 0.001 at t = 0, not 0, so the ends need exact handling.
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << "ease " << e;
    }
}

TEST(Easing, BackOvershootShapesTheBackEases) {
    // With no overshoot in-back is t^3 and out-back is 1 - (1 - t)^3.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // The same curve turned around: 1 - 0.125 = 0.875.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    // A larger overshoot dips further: t^2 * ((s + 1) t - s) at t = 0.5, s = 3 is -0.25.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), -0.25f, 1e-6f);
}

} // namespace
