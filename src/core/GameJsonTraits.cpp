/*
 * Converts ranges and integer overrides to two-key JSON objects and back. A read checks the whole
 * shape before it assigns, so a refused document leaves the target as it was.
 */
#include "src/core/GameJsonTraits.h"

namespace Engine {

void JsonTraits<Tarvo::FloatRange>::Write(Json& out, const Tarvo::FloatRange& value) {
    out = Json{{"min", value.min}, {"max", value.max}};
}

bool JsonTraits<Tarvo::FloatRange>::Read(const Json& in, Tarvo::FloatRange& value, std::string& expectedKind) {
    // Set before the first check, so the caller can name the kind when the read fails.
    expectedKind = "FloatRange";
    if (!in.is_object()) return false;
    const auto min = in.find("min");
    const auto max = in.find("max");
    // Whole numbers pass too, so 1 and 2.5 make a valid range; the order of the ends is not
    // checked.
    if (min == in.end() || max == in.end() || !min->is_number() || !max->is_number()) return false;
    value = Tarvo::FloatRange(min->get<float>(), max->get<float>());
    return true;
}

void JsonTraits<Tarvo::IntValueOverride>::Write(Json& out, const Tarvo::IntValueOverride& value) {
    out = Json{{"isActive", value.isActive}, {"value", value.value}};
}

bool JsonTraits<Tarvo::IntValueOverride>::Read(const Json& in, Tarvo::IntValueOverride& value,
                                               std::string& expectedKind) {
    expectedKind = "IntValueOverride";
    if (!in.is_object()) return false;
    const auto active = in.find("isActive");
    const auto number = in.find("value");
    // Stricter than the range: 3 is accepted, 3.0 is refused.
    if (active == in.end() || number == in.end() || !active->is_boolean() || !number->is_number_integer())
        return false;
    value.isActive = active->get<bool>();
    value.value = number->get<int>();
    return true;
}

} // namespace Engine
