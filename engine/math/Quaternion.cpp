/*
 * Creates, converts and interpolates rotations held as quaternions. Euler composes three AngleAxis
 * turns and eulerAngles takes them apart again, so the two must agree on the order. LookRotation
 * builds axes for FromBasis, or falls back to FromToRotation when up gives no side direction.
 * Slerp and RotateTowards end in SlerpUnclamped. A quaternion and its negative are the same
 * rotation, so the interpolators flip a sign to take the short way.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// The sum is not of unit length in general, so callers normalize it.
Quaternion Weighted(Quaternion a, float weightA, Quaternion b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

// Rotation whose columns are the given orthonormal right, up and forward axes.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay accurate for every rotation.
    if (trace > 0.0f) {
        // trace + 1 equals 4w², so s is 4w, and m21 - m12 = 4wx divided by s gives x. The identity
        // has trace 3, s = 4 and w = 1. The other branches do the same with x, y or z as the
        // divisor.
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Converts to degrees in [0, 360). fmod keeps the sign, so -90 needs the added turn to become 270.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    // + 0 turns -0 into 0; a value just below 360 can round up to it.
    const float wrapped = static_cast<float>(degrees) + 0.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Double precision so the decomposition near the poles is limited by the rotation, not the arithmetic.
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix Ry * Rx * Rz.
    const double sinPitch = 2.0 * (qw * qx - qy * qz);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // A root is never negative, so pitch stays within -90..90 before wrapping. Angles may thus
    // differ from those given while the rotation is the same: Euler(100, 0, 0) reads back as (80,
    // 180, 180).
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(sinPitch, cosPitch);
    // Yaw and roll come from entries that all carry the factor cosPitch; near zero their atan2
    // would return noise.
    if (cosPitch > 1e-6) {
        const double m02 = 2.0 * (qx * qz + qw * qy);
        const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
    }
    // Gimbal lock: yaw and roll turn about the same axis, so the roll is folded into the yaw.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // Without a usable axis there is no turn.
    if (n == Vector3::zero()) {
        return identity();
    }
    // Quaternions hold the half angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // sinHalf is not negative, so the angle lies in 0..360. A negative w reports the long way
    // round, above 180.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    // With almost no turn any axis fits, and a fixed one avoids dividing by nearly zero.
    axis = sinHalf > 1e-7f ? Vector3(q.x, q.y, q.z) / sinHalf : Vector3::right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    Vector3 right = Vector3::Cross(up.normalized(), f);
    const float sqrRight = right.sqrMagnitude();
    // up is zero or nearly parallel to forward and cannot fix the roll, so the shortest turn is
    // used.
    if (sqrRight < 1e-10f) {
        return FromToRotation(Vector3::forward(), f);
    }
    right /= std::sqrt(sqrRight);
    // The second cross product rebuilds up square to the other two axes, so the given up only has
    // to point roughly upward.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float cosAngle = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + cosAngle both vanish, leaving nothing to
    // normalize.
    if (cosAngle < -0.999999f) {
        // Opposite: half a turn about any axis across `from`.
        const Vector3 axis =
            Vector3::Cross(Mathf::Abs(a.x) < 0.9f ? Vector3::right() : Vector3::up(), a).normalized();
        // Half of 180 degrees is 90, whose cosine is the 0 in w. The helper axis is picked away
        // from a so that the cross product has length.
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Sine along the axis with 1 + cosine in w is a multiple of the half-angle quaternion, so
    // normalizing replaces the trigonometry. Perpendicular directions give w = 1 / sqrt(2) =
    // 0.7071.
    return Quaternion(c.x, c.y, c.z, 1.0f + cosAngle).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // The test for 0 protects the division below even when maxDegreesDelta is negative.
    if (angle == 0.0f || angle <= maxDegreesDelta) {
        return to;
    }
    // Rotations 90 degrees apart with a step of 30 give t = 1/3.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosAngle = Dot(a, b);
    // A negative dot product means the direct arc is the long one; negating b keeps its rotation
    // and shortens the path.
    if (cosAngle < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    if (cosAngle > 0.9995f) {
        // Nearly the same rotation: sin(angle) is too small to divide by, and the straight line is as good.
        return Weighted(a, 1.0f - t, b, t).normalized();
    }
    const float angle = std::acos(cosAngle);
    const float sinAngle = std::sin(angle);
    // For rotations 90 degrees apart, angle is 45 degrees, and at t = 0.5 both weights are sin
    // 22.5 / sin 45 = 0.541. A t outside 0..1 continues along the same arc.
    return Weighted(a, std::sin((1.0f - t) * angle) / sinAngle, b, std::sin(t * angle) / sinAngle).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // The short-way flip, folded into b's weight. The straight blend follows the same path as
    // Slerp but not at an even speed.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Weighted(a, 1.0f - t, b, sign * t).normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Half-angle from the relative rotation through atan2: exact for small angles too.
    const Quaternion r = Inverse(a) * b;
    const float sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // Dropping the sign of w picks the shorter way, so the result lies in 0..180.
    return 2.0f * std::atan2(sinHalf, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // Too short to hold a direction; the identity keeps callers clear of a division by zero.
    if (length < 1e-6f) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::Normalize() { *this = normalized(); }

} // namespace Engine
