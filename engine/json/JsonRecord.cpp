#include "engine/json/JsonRecord.h"

namespace Engine {

bool JsonRecord::ParseObject(std::string_view text, Json& document, JsonReadErrors& errors) {
    Json parsed;
    try {
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        errors.Add(std::string("not valid JSON: ") + error.what());
        return false;
    }
    if (!IsObject(parsed, errors)) return false;
    document = std::move(parsed);
    return true;
}

std::string JsonRecord::Dump(const Json& document, int indent) {
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool JsonRecord::IsObject(const Json& document, JsonReadErrors& errors) {
    if (document.is_object()) return true;
    errors.Add(std::string("expected an object at the top level, got ") + document.type_name());
    return false;
}

std::size_t JsonRecord::Reader::EnterField(std::string_view name) {
    const std::size_t mark = path.size();
    if (!path.empty()) path += '.';
    path += name;
    return mark;
}

std::size_t JsonRecord::Reader::EnterIndex(std::size_t index) {
    const std::size_t mark = path.size();
    path += '[' + std::to_string(index) + ']';
    return mark;
}

bool JsonRecord::Reader::Fail(std::string_view expectedKind, const Json& got) {
    errors.Add(path + ": expected " + std::string(expectedKind) + ", got " + got.type_name());
    return false;
}

} // namespace Engine
