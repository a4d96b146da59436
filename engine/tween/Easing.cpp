/*
 * Maps linear progress to eased progress through small pure functions that share no state.
 * Evaluate settles the ends first, then picks a curve by its ease. Where a family has no formula
 * of its own for a variant, the variant is built by mirroring another curve with Out and InOut.
 */
#include "engine/tween/Easing.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}
float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }
// The second half is the first turned about (0.5, 0.5): with power 2, t = 0.75 gives 1 - 0.5 *
// 0.25 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? 0.5f * InPower(2.0f * t, power) : 1.0f - 0.5f * InPower(2.0f - 2.0f * t, power);
}

// The exponential alone would give 2^-10, about 0.001, at 0, hence the exact case.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }

// Max keeps rounding or a t beyond 1 from putting a negative number under the root, which would
// give NaN.
float InCirc(float t) { return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) { return std::sqrt(Mathf::Max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }

// Negative while t < s / (s + 1). With s = 1.70158, t = 0.5 gives about -0.088, yet t = 1 gives (s
// + 1) - s = 1.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// One period of 0.3 and an amplitude of 1: the conventional elastic.
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * Mathf::PI / 3.0f;
    // At 0 the sine is -1, so the curve starts from 0; near 1 a small remainder of the wave is
    // left, which the check above cuts off.
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c = 2.0f * Mathf::PI / 4.5f;
    // The offset makes the sine -1 at t = 0.5, where both halves then give 0.5 and join without a
    // jump.
    const float wave = std::sin((20.0f * t - 11.125f) * c);
    return t < 0.5f ? -0.5f * std::exp2(20.0f * t - 10.0f) * wave : 0.5f * std::exp2(-20.0f * t + 10.0f) * wave + 1.0f;
}

// Four arcs of one parabola. As n = d * d, the first reaches 1 at t = 1 / d; each later arc is
// shifted to its lowest point and raised so that it meets its neighbours at 1. The second spans
// 0.5 / d either side of its low point: 0.25 + 0.75 = 1. Changing one constant alone breaks these
// joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Mirrors of an in-ease: out(t) = 1 - in(1 - t); in-out runs in for the first half and out for the second.
template <class In>
float Out(In in, float t) { return 1.0f - in(1.0f - t); }
template <class In>
float InOut(In in, float t) { return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t); }

} // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    // Exact ends, so a finished tween lands on its end value and not a rounding step beside it.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * Mathf::PI));
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return Out([overshoot](float x) { return InBack(x, overshoot); }, t);
    // The in-out back overshoots each half by the conventional 1.525 times the overshoot.
    case Ease::InOutBack: return InOut([s = overshoot * 1.525f](float x) { return InBack(x, s); }, t);
    // Mirroring undoes itself, so Out applied to an out-curve yields the in-curve.
    case Ease::InElastic: return Out(OutElastic, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return Out(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut([](float x) { return Out(OutBounce, x); }, t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

} // namespace Engine
