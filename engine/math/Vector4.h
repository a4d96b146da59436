/*
 * Defines a four-float value type with constexpr component-wise arithmetic, and declares the
 * operations that need a square root or a checked index. Conversions to and from Vector3 are
 * explicit, so w is never added or lost silently. No operation here gives w a special role: it is
 * scaled, compared and measured like x, y and z.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w is 0 unless given; pass it explicitly when the fourth component matters.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    // Index 0..3 is x, y, z, w; anything else is a programming error.
    float& operator[](int index);
    // Returns a copy; writing by index needs a non-const vector.
    float operator[](int index) const;

    // Includes w, so Vector4(v, 1) measures 1 more than v does.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const;
    // Zero for vectors shorter than 1e-5.
    Vector4 normalized() const;
    // Divides w along with the rest; a vector too short to normalise becomes zero.
    void Normalize();

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Chooses each component separately, so the result can mix a and b. If either value is NaN the
    // comparison is false and b's is taken.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    static float Distance(Vector4 a, Vector4 b);
    // Clamps t to [0, 1], so the result stays between a and b.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    // A negative maxDistanceDelta moves away from target.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    // Zero when onNormal is zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float d) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
constexpr Vector4 operator*(float d, Vector4 v) { return {v.x * d, v.y * d, v.z * d, v.w * d}; }
// The caller must rule out a zero d; the division is unchecked.
constexpr Vector4 operator/(Vector4 v, float d) { return {v.x / d, v.y / d, v.z / d, v.w / d}; }
// Built on the binary operator and returns the left operand by reference, so the compound forms
// can be chained.
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float d) { return v = v * d; }
constexpr Vector4& operator/=(Vector4& v, float d) { return v = v / d; }
// Exact match in all four components, with no tolerance for rounding; vectors that differ only in
// w are unequal.
constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

} // namespace Engine
