#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A rotation. Angles are degrees and follow the left-hand rule: seen from the tip of the axis, a positive
// angle turns clockwise. So a positive X angle pitches the nose down, a positive Y angle turns forward
// toward +x and a positive Z angle rolls up toward -x. Euler angles apply Z first, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler);
    // Each angle in [0, 360); pitch near +-90 puts the whole turn into y and leaves z at 0.
    Vector3 eulerAngles() const;

    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in [0, 360]; axis is right for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // The rotation whose forward is `forward` and whose up is as close to `up` as it can be. Identity for a
    // zero forward; when forward is parallel to up it is FromToRotation(forward(), forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest rotation taking direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Turns from toward to by at most maxDegreesDelta; reaching returns `to` itself.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Spherical interpolation the short way; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear interpolation the short way, t clamped; cheaper than Slerp, same ends.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Rotations are unit quaternions, so the inverse is the conjugate.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees in [0, 180] between the two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Identity for a (nearly) zero quaternion.
    Quaternion normalized() const;
    void Normalize();
};

// Both products stay in the header: they sit in every pose computation, and a call costs as much as the
// arithmetic.
inline Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector.
inline Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

} // namespace Engine
