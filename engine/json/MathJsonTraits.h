/*
 * Lets vectors, rotations, colours, gradients and curves be used as record fields. JsonRecord
 * finds these specialisations at compile time, so code that reads or writes such a field must
 * include this header; with only the empty primary template it stops at JsonRecord's
 * static_assert.
 */
#pragma once

#include "engine/json/JsonTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Vectors, rotations and colours are objects of named components; curves are {"keys": [...]} and gradients
// {"keys": [{"time": t, "color": {...}}, ...]}.
template <>
struct JsonTraits<Vector3> {
    static void Write(Json& out, const Vector3& value);
    static bool Read(const Json& in, Vector3& value, std::string& expectedKind);
};

template <>
struct JsonTraits<Quaternion> {
    static void Write(Json& out, const Quaternion& value);
    static bool Read(const Json& in, Quaternion& value, std::string& expectedKind);
};

template <>
struct JsonTraits<Color> {
    static void Write(Json& out, const Color& value);
    static bool Read(const Json& in, Color& value, std::string& expectedKind);
};

template <>
struct JsonTraits<Gradient> {
    static void Write(Json& out, const Gradient& value);
    // One bad key refuses the whole gradient, unlike a std::vector field, where JsonRecord skips
    // the bad element.
    static bool Read(const Json& in, Gradient& value, std::string& expectedKind);
};

// Each key holds "time", "value", "inTangent" and "outTangent".
template <>
struct JsonTraits<AnimationCurve> {
    static void Write(Json& out, const AnimationCurve& value);
    static bool Read(const Json& in, AnimationCurve& value, std::string& expectedKind);
};

} // namespace Engine
