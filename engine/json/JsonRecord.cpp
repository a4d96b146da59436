#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Deeper documents are refused: writing, copying and comparing a Json value recurse once per level,
// so a hand-made file nested a hundred thousand deep would overflow the stack later, far from here.
constexpr int MaxNestingDepth = 256;

struct TooDeep {};

// Follows the parser through the document so a failure inside a value can name its field
// ("cars[2].price"). Depths are the parser's: a container opened at depth d holds elements at d + 1.
class FieldTracker {
public:
    bool OnEvent(int depth, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth > MaxNestingDepth) throw TooDeep{};
        const auto level = static_cast<std::size_t>(depth);
        switch (event) {
        case Event::key:
            if (level >= 1 && level <= levels.size()) levels[level - 1].key = parsed.get<std::string>();
            break;
        case Event::object_start:
        case Event::array_start:
            BeginElement(level);
            levels.resize(level);
            levels.push_back({event == Event::array_start, {}, 0});
            break;
        case Event::value:
            BeginElement(level);
            break;
        case Event::object_end:
        case Event::array_end:
            levels.resize(std::min(level, levels.size()));
            break;
        }
        return true;
    }

    // The field being read when the parser stopped.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Level& level = levels[i];
            const bool innermost = i + 1 == levels.size();
            if (level.isArray) {
                // The innermost list's failing element has not begun yet; an outer list's is open.
                const std::size_t index = innermost ? level.begun : level.begun - 1;
                path += '[' + std::to_string(index) + ']';
            } else if (!level.key.empty()) {
                if (!path.empty()) path += '.';
                path += level.key;
            }
        }
        return path;
    }

private:
    struct Level {
        bool isArray = false;
        std::string key;
        std::size_t begun = 0; // elements of a list begun so far
    };

    void BeginElement(std::size_t level) {
        if (level >= 1 && level <= levels.size() && levels[level - 1].isArray) ++levels[level - 1].begun;
    }

    std::vector<Level> levels;
};

} // namespace

bool JsonRecord::ParseObject(std::string_view text, Json& document, JsonReadErrors& errors) {
    Json parsed;
    FieldTracker tracker;
    try {
        parsed = Json::parse(text.begin(), text.end(), [&tracker](int depth, Json::parse_event_t event, Json& value) {
            return tracker.OnEvent(depth, event, value);
        });
    } catch (const Json::parse_error& error) {
        // The parser's message already gives the byte where the text went wrong.
        errors.Add(std::string("not valid JSON: ") + error.what());
        return false;
    } catch (const Json::exception& error) {
        // Numbers beyond double range ("1e400") fail here, not as parse errors.
        const std::string path = tracker.Path();
        errors.Add((path.empty() ? std::string("not valid JSON: ") : "not valid JSON at " + path + ": ") + error.what());
        return false;
    } catch (const TooDeep&) {
        errors.Add("not valid JSON: nested deeper than " + std::to_string(MaxNestingDepth) + " levels");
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
