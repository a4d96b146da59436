/*
 * Converts single JSON values to and from bool, int, int64, float, double, string and raw Json.
 * Apart from raw Json, a Read checks the value first, writes its result only once the check has
 * passed, and otherwise names the kind it wanted. The integer reads share JsonNumber::ReadInteger,
 * which works in int64 with the caller's limits. Kinds are not coerced: the string "5" is no int,
 * and true is no number.
 */
#include "engine/json/JsonTraits.h"

#include <cmath>

namespace Engine {

bool JsonNumber::ReadInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t integral = 0;
    // This case must come first, because is_number_integer is also true for unsigned values. Read
    // as signed, 2^63 would wrap to the int64 minimum and could pass the range check below.
    if (in.is_number_unsigned()) {
        const auto number = in.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        integral = static_cast<std::int64_t>(number);
    } else if (in.is_number_integer()) {
        integral = in.get<std::int64_t>();
    } else if (in.is_number_float()) {
        const auto number = in.get<double>();
        // 2^63 is the first double past the int64 range; rejecting it keeps the cast below defined.
        if (!std::isfinite(number) || std::trunc(number) != number || number < -0x1p63 || number >= 0x1p63) return false;
        integral = static_cast<std::int64_t>(number);
    } else {
        return false;
    }
    // The narrower limits apply last: 3000000000 fits int64 but is refused for an int, whose
    // maximum is 2147483647.
    if (integral < min || integral > max) return false;
    out = integral;
    return true;
}

void JsonTraits<bool>::Write(Json& out, bool value) { out = value; }

bool JsonTraits<bool>::Read(const Json& in, bool& value, std::string& expectedKind) {
    if (!in.is_boolean()) {
        expectedKind = "bool";
        return false;
    }
    value = in.get<bool>();
    return true;
}

void JsonTraits<int>::Write(Json& out, int value) { out = value; }

bool JsonTraits<int>::Read(const Json& in, int& value, std::string& expectedKind) {
    std::int64_t number = 0;
    if (!JsonNumber::ReadInteger(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) {
        expectedKind = "int";
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

void JsonTraits<std::int64_t>::Write(Json& out, std::int64_t value) { out = value; }

bool JsonTraits<std::int64_t>::Read(const Json& in, std::int64_t& value, std::string& expectedKind) {
    if (!JsonNumber::ReadInteger(in, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                 value)) {
        expectedKind = "int64";
        return false;
    }
    return true;
}

// The float is widened to double as it is, so 0.16f is stored as about 0.15999999642, which still
// reads back as the same float.
void JsonTraits<float>::Write(Json& out, float value) { out = value; }

bool JsonTraits<float>::Read(const Json& in, float& value, std::string& expectedKind) {
    const double number = in.is_number() ? in.get<double>() : 0.0;
    // The range is checked before narrowing: 1e39 is a finite double but lies beyond the largest
    // float, about 3.4e38. Mere loss of precision is accepted, so 0.1 becomes the nearest float.
    if (!in.is_number() || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        expectedKind = "float";
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

void JsonTraits<double>::Write(Json& out, double value) { out = value; }

// Text never holds inf or NaN (the parser refuses "1e400"), but a document built in memory can.
bool JsonTraits<double>::Read(const Json& in, double& value, std::string& expectedKind) {
    if (!in.is_number() || !std::isfinite(in.get<double>())) {
        expectedKind = "double";
        return false;
    }
    value = in.get<double>();
    return true;
}

void JsonTraits<std::string>::Write(Json& out, const std::string& value) { out = value; }

bool JsonTraits<std::string>::Read(const Json& in, std::string& value, std::string& expectedKind) {
    if (!in.is_string()) {
        expectedKind = "string";
        return false;
    }
    value = in.get<std::string>();
    return true;
}

void JsonTraits<Json>::Write(Json& out, const Json& value) { out = value; }

// The kind parameter stays unnamed because this read cannot fail; even null is accepted as a
// value.
bool JsonTraits<Json>::Read(const Json& in, Json& value, std::string&) {
    value = in;
    return true;
}

} // namespace Engine
