/*
 * Joins the collected lines into one text; no lines give an empty string, and leading empty lines
 * add no separator.
 */
#include "engine/json/JsonReadErrors.h"

namespace Engine {

std::string JsonReadErrors::Join(std::string_view separator) const {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += separator;
        joined += line;
    }
    return joined;
}

} // namespace Engine
