/*
 * Scalar maths without state of its own: interpolation, wrapping, angles, rounding, damping and
 * thin forwards to the standard library. The angle functions rest on DeltaAngle, which wraps
 * through Repeat, so they turn the short way round. SmoothDamp keeps its running speed in a
 * variable owned by the caller.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Has zero slope at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    // Flooring keeps negative input in range: t = -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that lands just outside.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // Folds a period of two lengths into a triangle: length 3 and t = 4 give 3 - |4 - 3| = 2.
    return length - Abs(Repeat(t, length * 2.0f) - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on target when it is within reach prevents overshoot. A negative maxDelta fails this
    // test and moves away from target.
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // current + delta is the target's angle without the wrap, so 350 toward 10 by 5 gives 355. The
    // result is not wrapped back and can pass 360.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so without the Epsilon floor 0 would not equal 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8.0f * Epsilon);
}

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Round(float f) {
    // Written out rather than std::rint so the result never depends on the FPU rounding mode.
    const float below = std::floor(f);
    const float fraction = f - below;
    if (fraction < 0.5f) {
        return below;
    }
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    // Parity is tested on the lower neighbour: -2.5 has below = -3, which is odd, and gives -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), falling toward 0 as x grows, so a long step settles instead of blowing
    // up.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to cover limits the speed; clampedTarget stands in for the target
    // during this step.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = clampedTarget + (change + temp) * k;

    // The two sides agree when the step reached or passed the real target: 0 toward 10 landing on
    // 10.2 is true == true. Clearing velocity stops it from swinging on.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

} // namespace Engine
