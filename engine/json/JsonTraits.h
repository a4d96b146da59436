#pragma once

#include "engine/json/Json.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Engine {

// How one value type is stored as a single JSON value. Records (types with DescribeFields),
// std::vector<T> and std::optional<T> are composed by JsonRecord and need no traits; every other
// field type needs a specialisation with:
//
//   static void Write(Json& out, const T& value);
//   static bool Read(const Json& in, T& value, std::string& expectedKind);
//
// Read gets the field's current value and returns false when `in` does not hold a T; it then names
// what it wanted in expectedKind ("int", "colour"), which the reader turns into the error line.
// The reader keeps the field's old value whenever Read fails, so Read may leave `value` half-written.
// Specialise it in the header of the type it stores, e.g. for a colour:
//
//   template <> struct JsonTraits<Color> {
//       static void Write(Json& out, const Color& c) { out = Json::array({c.r, c.g, c.b, c.a}); }
//       static bool Read(const Json& in, Color& c, std::string& expectedKind);
//   };
template <class T>
struct JsonTraits {};

template <class T>
concept JsonValueType = requires(Json& out, const Json& in, const T& constValue, T& value, std::string& kind) {
    JsonTraits<T>::Write(out, constValue);
    { JsonTraits<T>::Read(in, value, kind) } -> std::same_as<bool>;
};

namespace JsonNumber {
// True when `in` is an integer in [min, max]; integral floats such as 3.0 count, 3.5 does not.
bool ReadInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out);
} // namespace JsonNumber

template <>
struct JsonTraits<bool> {
    static void Write(Json& out, bool value);
    static bool Read(const Json& in, bool& value, std::string& expectedKind);
};

template <>
struct JsonTraits<int> {
    static void Write(Json& out, int value);
    static bool Read(const Json& in, int& value, std::string& expectedKind);
};

template <>
struct JsonTraits<std::int64_t> {
    static void Write(Json& out, std::int64_t value);
    static bool Read(const Json& in, std::int64_t& value, std::string& expectedKind);
};

template <>
struct JsonTraits<float> {
    static void Write(Json& out, float value);
    static bool Read(const Json& in, float& value, std::string& expectedKind);
};

template <>
struct JsonTraits<double> {
    static void Write(Json& out, double value);
    static bool Read(const Json& in, double& value, std::string& expectedKind);
};

template <>
struct JsonTraits<std::string> {
    static void Write(Json& out, const std::string& value);
    static bool Read(const Json& in, std::string& value, std::string& expectedKind);
};

// Raw passthrough: any JSON value is accepted and kept as it is.
template <>
struct JsonTraits<Json> {
    static void Write(Json& out, const Json& value);
    static bool Read(const Json& in, Json& value, std::string& expectedKind);
};

// Enums are stored as their integer value, so renaming an enumerator never breaks a stored document.
template <class T>
    requires std::is_enum_v<T>
struct JsonTraits<T> {
    using Underlying = std::underlying_type_t<T>;
    static_assert(sizeof(Underlying) < sizeof(std::int64_t) || std::is_signed_v<Underlying>,
                  "enum values must fit in a 64-bit signed integer");

    static void Write(Json& out, const T& value) { out = static_cast<std::int64_t>(static_cast<Underlying>(value)); }

    static bool Read(const Json& in, T& value, std::string& expectedKind) {
        std::int64_t number = 0;
        if (!JsonNumber::ReadInteger(in, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max(),
                                     number)) {
            expectedKind = "enum";
            return false;
        }
        value = static_cast<T>(static_cast<Underlying>(number));
        return true;
    }
};

} // namespace Engine
