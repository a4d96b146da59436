/*
 * Stores math types as JSON objects and reads them back. Reading goes through ReadComponents,
 * which takes named numbers from one object; gradients and curves call it once per key and then
 * build a new value from the collected keys. Each Read fills a local first and assigns it at the
 * end, so a failure leaves the caller's value alone. Numbers are checked only for being finite and
 * within float range, so colours outside 0 to 1 and quaternions of any length are accepted.
 * Writing passes each float through Short.
 */
#include "engine/json/MathJsonTraits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Every named component must be there and be a finite float; nothing is written on failure.
bool ReadComponents(const Json& in, std::initializer_list<const char*> names, std::initializer_list<float*> targets) {
    if (!in.is_object()) return false;
    // Values are gathered aside: for {"x": 1, "y": 2} the read fails at "z", when no target has
    // been touched yet.
    std::vector<float> values;
    for (const char* name : names) {
        const auto found = in.find(name);
        if (found == in.end() || !found->is_number()) return false;
        const double number = found->get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
        values.push_back(static_cast<float>(number));
    }
    size_t i = 0;
    // Names and targets are paired by position, so both lists need the same order and length; an
    // extra target would read past the end of values.
    for (float* target : targets) *target = values[i++];
    return true;
}

// The shortest decimal that reads back as the same float, so 0.16f is written as 0.16.
double Short(float value) {
    char text[32];
    // to_chars writes no terminator, so one byte is held back for the '\0' that strtod needs.
    const auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
    *end = '\0';
    // A Json number is a double, and widening 0.16f directly would give about 0.15999999642.
    // Parsing the text "0.16" gives the double that prints as 0.16.
    return std::strtod(text, nullptr);
}

} // namespace

void JsonTraits<Vector3>::Write(Json& out, const Vector3& value) {
    // A brace list made up of pairs that start with a string becomes an object, with its keys in
    // the order given here.
    out = Json{{"x", Short(value.x)}, {"y", Short(value.y)}, {"z", Short(value.z)}};
}

bool JsonTraits<Vector3>::Read(const Json& in, Vector3& value, std::string& expectedKind) {
    Vector3 read;
    if (!ReadComponents(in, {"x", "y", "z"}, {&read.x, &read.y, &read.z})) {
        // A missing component is reported under the name of the whole type: {"x": 1, "y": 2} gives
        // "expected Vector3, got object".
        expectedKind = "Vector3";
        return false;
    }
    value = read;
    return true;
}

void JsonTraits<Quaternion>::Write(Json& out, const Quaternion& value) {
    out = Json{{"x", Short(value.x)}, {"y", Short(value.y)}, {"z", Short(value.z)}, {"w", Short(value.w)}};
}

bool JsonTraits<Quaternion>::Read(const Json& in, Quaternion& value, std::string& expectedKind) {
    Quaternion read;
    if (!ReadComponents(in, {"x", "y", "z", "w"}, {&read.x, &read.y, &read.z, &read.w})) {
        expectedKind = "Quaternion";
        return false;
    }
    value = read;
    return true;
}

void JsonTraits<Color>::Write(Json& out, const Color& value) {
    out = Json{{"r", Short(value.r)}, {"g", Short(value.g)}, {"b", Short(value.b)}, {"a", Short(value.a)}};
}

bool JsonTraits<Color>::Read(const Json& in, Color& value, std::string& expectedKind) {
    Color read;
    if (!ReadComponents(in, {"r", "g", "b", "a"}, {&read.r, &read.g, &read.b, &read.a})) {
        expectedKind = "Color";
        return false;
    }
    value = read;
    return true;
}

void JsonTraits<Gradient>::Write(Json& out, const Gradient& value) {
    // Created as an array up front so that a gradient without keys is written as "keys": []. A
    // default Json would stay null, which Read refuses.
    Json keys = Json::array();
    for (const GradientColorKey& key : value.keys()) {
        Json color;
        JsonTraits<Color>::Write(color, key.color);
        keys.push_back(Json{{"time", Short(key.time)}, {"color", color}});
    }
    out = Json{{"keys", keys}};
}

bool JsonTraits<Gradient>::Read(const Json& in, Gradient& value, std::string& expectedKind) {
    // Set before the checks so that each early return already carries the kind; it is cleared
    // again on success.
    expectedKind = "Gradient";
    if (!in.is_object()) return false;
    const auto keys = in.find("keys");
    if (keys == in.end() || !keys->is_array()) return false;
    std::vector<GradientColorKey> read;
    for (const Json& key : *keys) {
        GradientColorKey colorKey;
        if (!ReadComponents(key, {"time"}, {&colorKey.time})) return false;
        const auto color = key.find("color");
        // The colour's own kind is dropped, so a bad colour inside a key is reported as a bad
        // Gradient.
        std::string colorKind;
        if (color == key.end() || !JsonTraits<Color>::Read(*color, colorKey.color, colorKind)) return false;
        read.push_back(colorKey);
    }
    value = Gradient(std::move(read));
    expectedKind.clear();
    return true;
}

void JsonTraits<AnimationCurve>::Write(Json& out, const AnimationCurve& value) {
    Json keys = Json::array();
    for (const Keyframe& key : value.keys())
        keys.push_back(Json{{"time", Short(key.time)},
                            {"value", Short(key.value)},
                            {"inTangent", Short(key.inTangent)},
                            {"outTangent", Short(key.outTangent)}});
    out = Json{{"keys", keys}};
}

bool JsonTraits<AnimationCurve>::Read(const Json& in, AnimationCurve& value, std::string& expectedKind) {
    expectedKind = "AnimationCurve";
    if (!in.is_object()) return false;
    const auto keys = in.find("keys");
    if (keys == in.end() || !keys->is_array()) return false;
    std::vector<Keyframe> read;
    for (const Json& key : *keys) {
        Keyframe frame;
        // All four numbers are required; a key without tangents is refused, not filled with
        // defaults.
        if (!ReadComponents(key, {"time", "value", "inTangent", "outTangent"},
                            {&frame.time, &frame.value, &frame.inTangent, &frame.outTangent}))
            return false;
        read.push_back(frame);
    }
    value = AnimationCurve(std::move(read));
    expectedKind.clear();
    return true;
}

} // namespace Engine
