/*
 * Implements the Vector2 operations that need square roots, trigonometry or an index check.
 * Lengths build on sqrMagnitude, and the in-place and clamped variants forward to normalized and
 * LerpUnclamped, so each rule sits in one place.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index must be 0 or 1");
    }
}

float Vector2::operator[](int index) const {
    // The cast is only for sharing the checked switch above; the element is read and returned by
    // value.
    return const_cast<Vector2&>(*this)[index];
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

void Vector2::Normalize() { *this = normalized(); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Squaring loses the sign, so a negative delta is kept out of the arrival test and moves away
    // from target. From (0, 0) to (3, 4), a delta of 2 gives (1.2, 1.6). The zero test protects
    // the division below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Expects a unit normal: (1, -1) off (0, 1) has dot -1 and becomes (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) {
        return 0.0f;
    }
    // atan2 keeps small angles exact where acos of the dot product would round them to zero.
    const float cross = from.x * to.y - from.y * to.x;
    // Cross and dot both scale with the two lengths, so the inputs need no normalising.
    return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Angle drops the sign of the cross product; the same product restores it here. (0, 1) to (1,
    // 0) has cross -1, giving -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

} // namespace Engine
