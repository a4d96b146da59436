/*
 * Implements the Vector3 operations that need square roots, trigonometry or an index check. Most
 * are stateless functions of their arguments; SmoothDamp instead carries its motion between calls
 * in the velocity reference owned by the caller.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

float& Vector3::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

void Vector3::Normalize() { *this = normalized(); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Splits each vector into direction and length and blends them apart. From (2, 0, 0) to (0, 4, 0)
// at t = 0.5 the direction turns 45 degrees and the length is 3, giving about (2.12, 2.12, 0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction, so a straight blend replaces the arc.
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosAngle = Dot(dirA, dirB);
    const float angle = std::atan2(Cross(dirA, dirB).magnitude(), cosAngle);
    // The part of dirB across dirA; for opposite vectors any perpendicular will do.
    Vector3 across = dirB - dirA * cosAngle;
    if (across.sqrMagnitude() <= 1e-10f) {
        // The axis is chosen not to be near parallel to dirA, which would make the cross product
        // vanish. For dirA = (1, 0, 0), up is used and across is (0, 0, 1). Nearly equal
        // directions also land here, but their angle is so small that the choice hardly matters.
        across = Cross(dirA, Mathf::Abs(dirA.x) < 0.9f ? right() : up());
    }
    const float turned = angle * t;
    // dirA and the normalised across are perpendicular unit vectors, so this stays on the unit
    // circle through them.
    const Vector3 direction = dirA * std::cos(turned) + across.normalized() * std::sin(turned);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The sign test matters because squaring hides it: a negative delta must step away from
    // target, not count as arrival.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-30f) {
        return zero();
    }
    // Dividing by the squared length lets onNormal have any non-tiny length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// With a zero planeNormal the projection is zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) {
        return 0.0f;
    }
    // atan2 keeps small angles exact where acos of the dot product would round them to zero.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side of axis matters, not its length. Forward to right about up has cross (0, 1,
    // 0), so the result is +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// Steps a critically damped spring towards target. Pass the same velocity variable on each call,
// since it holds the speed reached so far. From 0 to 10 on one axis at rest, with smoothTime 1,
// deltaTime 0.5 and no cap reached, k is about 0.368, the result about 2.63 and the velocity about
// 7.37.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float maxLength = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        change = change / std::sqrt(sqrLength) * maxLength;
    }
    // When the offset was capped, the spring aims at this nearer point instead of target.
    const Vector3 clampedTarget = current - change;

    // Must be computed before velocity is overwritten, as both the new velocity and the result use
    // it.
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    Vector3 result = clampedTarget + (change + temp) * k;

    // A positive dot means the step went past the real target, so it stops there. When current
    // already equals target the dot is 0, and leftover velocity still carries on.
    if (Dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = zero();
    }
    return result;
}

} // namespace Engine
