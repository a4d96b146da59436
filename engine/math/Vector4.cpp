/*
 * Implements the Vector4 operations that need a square root or an index check, treating w as a
 * full fourth component in lengths, distances and projections.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

float& Vector4::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index must be 0..3");
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    // The length test keeps near-zero vectors from being divided by their tiny length.
    return length > 1e-5f ? *this / length : zero();
}

void Vector4::Normalize() { *this = normalized(); }

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Arrival returns target exactly, and the zero test guards the division below. From zero to
    // (2, 2, 2, 2) the distance is 4, so a delta of 1 gives 0.5 in each component.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-30f) {
        return zero();
    }
    // onNormal need not be unit length: (1, 2, 3, 4) onto (0, 0, 0, 2) gives 8 / 4 = 2, hence (0,
    // 0, 0, 4).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

} // namespace Engine
