#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <type_traits>

namespace Engine {

enum class AnimatorValueType { Float, Vector3, Color, Bool };

// How many float channels a value of the type has: x,y,z of a Vector3, r,g,b,a of a Color.
int ChannelCount(AnimatorValueType type);

// One animated value as up to four float channels, so every track samples the same way.
struct AnimatorValue {
    AnimatorValueType type = AnimatorValueType::Float;
    std::array<float, 4> channels{};

    AnimatorValue() = default;
    AnimatorValue(float value) : channels{value, 0.0f, 0.0f, 0.0f} {}
    AnimatorValue(const Vector3& value) : type(AnimatorValueType::Vector3), channels{value.x, value.y, value.z, 0.0f} {}
    AnimatorValue(const Color& value) : type(AnimatorValueType::Color), channels{value.r, value.g, value.b, value.a} {}
    AnimatorValue(bool value) : type(AnimatorValueType::Bool), channels{value ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f} {}

    float AsFloat() const { return channels[0]; }
    Vector3 AsVector3() const { return {channels[0], channels[1], channels[2]}; }
    Color AsColor() const { return {channels[0], channels[1], channels[2], channels[3]}; }
    // A bool channel sampled between keys holds a key's 0 or 1; the half-way test keeps it robust.
    bool AsBool() const { return channels[0] >= 0.5f; }

    template <class T>
    T As() const;
    template <class T>
    static constexpr AnimatorValueType TypeOf();
};

template <class T>
T AnimatorValue::As() const {
    if constexpr (std::is_same_v<T, float>) return AsFloat();
    else if constexpr (std::is_same_v<T, Vector3>) return AsVector3();
    else if constexpr (std::is_same_v<T, Color>) return AsColor();
    else {
        static_assert(std::is_same_v<T, bool>, "animated values are float, Vector3, Color or bool");
        return AsBool();
    }
}

template <class T>
constexpr AnimatorValueType AnimatorValue::TypeOf() {
    if constexpr (std::is_same_v<T, float>) return AnimatorValueType::Float;
    else if constexpr (std::is_same_v<T, Vector3>) return AnimatorValueType::Vector3;
    else if constexpr (std::is_same_v<T, Color>) return AnimatorValueType::Color;
    else {
        static_assert(std::is_same_v<T, bool>, "animated values are float, Vector3, Color or bool");
        return AnimatorValueType::Bool;
    }
}

const char* ToString(AnimatorValueType type);

} // namespace Engine
