/*
 * A plain four-float colour value with named constants, componentwise arithmetic, blending and hex
 * parsing. The operators treat alpha like the other channels and do not clamp, so results can
 * leave 0..1.
 */
#pragma once

#include <string_view>

namespace Engine {

// Linear RGBA, components nominally 0..1.
struct Color {
    // A default colour is transparent black, equal to clear(), whereas the component constructor
    // makes alpha 1 unless told otherwise.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Slightly warm, the conventional engine yellow.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Lerp limits t to 0..1. LerpUnclamped extrapolates: a channel going from 0 to 0.4 reaches 0.8
    // at t = 2.
    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t);

    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. Anything else is refused and leaves
    // `color` unchanged.
    static bool FromHex(std::string_view text, Color& color);
};

// Adding two opaque colours gives an alpha of 2, so clamp or reset it where that matters.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Tints one colour by another; white leaves the other operand unchanged.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: half of an opaque colour has alpha 0.5.
constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
constexpr Color operator*(float f, Color c) { return c * f; }
constexpr Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }
// Exact comparison without tolerance, so a computed colour can differ from a constant it nearly
// matches.
constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

} // namespace Engine
