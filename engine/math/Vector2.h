/*
 * Defines a two-float value type whose simple arithmetic is constexpr and inline, so it can be
 * used in constant expressions. Operations that need square roots, trigonometry or a throwing
 * index check are only declared here. Arguments go by value, and the static functions return a new
 * vector rather than changing their inputs.
 */
#pragma once

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Index 0 is x, 1 is y; anything else is a programming error.
    float& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through its index.
    float operator[](int index) const;

    // Avoids the square root; compare it with a squared limit, as MoveTowards and ClampMagnitude
    // do.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Zero for vectors shorter than 1e-5.
    Vector2 normalized() const;
    // Changes the vector in place; one too short to normalise becomes zero.
    void Normalize();

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Component-wise product; operator* takes only a float as the other factor.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Picks per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // Counter-clockwise quarter turn.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // With t outside [0, 1] the result runs past a or b on the same line.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    // Returns target itself once it is within reach, so repeated calls end exactly on it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to lies counter-clockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
// There is no check for zero: d must be non-zero, or the components become infinite or NaN.
constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float d) { return v = v * d; }
constexpr Vector2& operator/=(Vector2& v, float d) { return v = v / d; }
// Exact comparison with no tolerance, so results of rounding can differ, and a NaN component makes
// a vector unequal to itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

} // namespace Engine
