/*
 * Holds a start and an end value and blends them for the animation classes. LerpableData clamps
 * the progress and leaves the arithmetic to the LerpValue overload for its type, so supporting
 * another type means adding an overload before the template.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace Tarvo::Animations {

// A pose of a transform.
struct PositionAndRotationData {
    Engine::Vector3 position;
    Engine::Quaternion rotation;

    // Position and rotation are blended separately with the same t, so both arrive together.
    static PositionAndRotationData Lerp(const PositionAndRotationData& a, const PositionAndRotationData& b, float t) {
        return {Engine::Vector3::Lerp(a.position, b.position, t), Engine::Quaternion::Lerp(a.rotation, b.rotation, t)};
    }
};

inline float LerpValue(float a, float b, float t) { return Engine::Mathf::Lerp(a, b, t); }
inline int LerpValue(int a, int b, float t) {
    // Rounds to the nearest integer, halves away from zero: from 0 to 3 at 0.5 gives 1.5 and so 2,
    // where a plain cast would give 1. Going through float makes integers beyond 2^24 inexact.
    return static_cast<int>(std::lround(Engine::Mathf::Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}
inline Engine::Vector3 LerpValue(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return Engine::Vector3::Lerp(a, b, t); }
// Normalised linear interpolation along the shorter arc.
inline Engine::Quaternion LerpValue(const Engine::Quaternion& a, const Engine::Quaternion& b, float t) {
    return Engine::Quaternion::Lerp(a, b, t);
}
inline PositionAndRotationData LerpValue(const PositionAndRotationData& a, const PositionAndRotationData& b, float t) {
    return PositionAndRotationData::Lerp(a, b, t);
}

// From a start value to an end value; t is clamped to 0..1.
template <class T>
struct LerpableData {
    T startValue{};
    T endValue{};

    // Clamping here covers every type: t = -0.5 gives the start value and t = 2 the end value.
    T Lerp(float t) const { return LerpValue(startValue, endValue, Engine::Mathf::Clamp01(t)); }
};

using FloatLerpableData = LerpableData<float>;
using IntLerpableData = LerpableData<int>;
using Vector3LerpableData = LerpableData<Engine::Vector3>;
using QuaternionLerpableData = LerpableData<Engine::Quaternion>;
using LerpablePositionAndRotationData = LerpableData<PositionAndRotationData>;

// Both arguments must have the same type, so an int and a float together do not compile.
template <class T>
LerpableData<T> GetLerpToData(const T& start, const T& end) {
    return {start, end};
}

} // namespace Tarvo::Animations
