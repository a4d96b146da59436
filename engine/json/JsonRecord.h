#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonReadErrors.h"
#include "engine/json/JsonTraits.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace JsonDetail {
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
};
template <class T>
inline constexpr bool isVector = false;
template <class T, class A>
inline constexpr bool isVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
} // namespace JsonDetail

// A record lists its fields, in the order they are written, with one member template that serves
// both directions:
//
//   template <class F> void DescribeFields(F& f) { f("carId", carId); f("ids", ids); }
template <class T>
concept JsonRecordType = std::is_class_v<T> && requires(T& record, JsonDetail::FieldProbe& probe) {
    record.DescribeFields(probe);
};

// Field types: bool, int, int64_t, float, double, std::string, enums, Json, records, and
// std::vector / std::optional of any of these; more through JsonTraits (engine/json/JsonTraits.h).
//
// Reading is forgiving: absent keys keep the record's current value, unknown keys are ignored, and a
// value of the wrong type keeps the field as it was and adds "<path>: expected <kind>, got <type>".
// A list element of the wrong type is skipped; the rest of the list is kept. An optional that is
// absent or null reads as empty; an empty optional is not written. Errors are appended to `errors`.
class JsonRecord {
public:
    template <JsonRecordType T>
    static Json ToJson(const T& record) {
        return Writer::Value(record);
    }

    // Compact text; invalid UTF-8 in strings is replaced rather than failing the write.
    template <JsonRecordType T>
    static std::string ToText(const T& record) {
        return Dump(ToJson(record));
    }

    // False (record untouched) only when `document` is not an object.
    template <JsonRecordType T>
    static bool FromJson(const Json& document, T& record, JsonReadErrors& errors) {
        if (!IsObject(document, errors)) return false;
        Reader reader{errors, {}};
        reader.Value(document, record);
        return true;
    }

    // The same for data assets, whose loader collects problems as plain lines.
    template <JsonRecordType T>
    static bool FromJson(const Json& document, T& record, std::vector<std::string>& errorLines) {
        JsonReadErrors errors;
        const bool read = FromJson(document, record, errors);
        errorLines.insert(errorLines.end(), errors.lines.begin(), errors.lines.end());
        return read;
    }

    // False (record untouched) when the text is not JSON or not an object.
    template <JsonRecordType T>
    static bool FromText(std::string_view text, T& record, JsonReadErrors& errors) {
        Json document;
        return ParseObject(text, document, errors) && FromJson(document, record, errors);
    }

    // Parses text whose top level must be an object; on failure says why (with the parser's message) and,
    // for a value the parser cannot hold such as 1e400, in which field. Never throws.
    static bool ParseObject(std::string_view text, Json& document, JsonReadErrors& errors);
    static std::string Dump(const Json& document, int indent = -1);

private:
    static bool IsObject(const Json& document, JsonReadErrors& errors);

    struct Writer {
        template <class T>
        static Json Value(const T& value) {
            Json out;
            if constexpr (JsonRecordType<T>) {
                out = Json::object();
                Fields fields{out};
                // DescribeFields is non-const so one member serves reading too; the writer only reads.
                const_cast<T&>(value).DescribeFields(fields);
            } else if constexpr (JsonDetail::isVector<T>) {
                out = Json::array();
                for (const auto& element : value) out.push_back(Value<typename T::value_type>(element));
            } else if constexpr (JsonDetail::isOptional<T>) {
                if (value) out = Value(*value); // an empty one inside a list stays null
            } else {
                static_assert(JsonValueType<T>, "no JsonTraits specialisation for this field type");
                JsonTraits<T>::Write(out, value);
            }
            return out;
        }

        struct Fields {
            Json& out;
            template <class T>
            void operator()(std::string_view name, const T& value) {
                if constexpr (JsonDetail::isOptional<T>) {
                    if (!value) return;
                }
                out[std::string(name)] = Value(value);
            }
        };
    };

    struct Reader {
        JsonReadErrors& errors;
        std::string path;

        // Returns false when `in` was rejected as a whole and `out` kept its value.
        template <class T>
        bool Value(const Json& in, T& out) {
            if constexpr (JsonRecordType<T>) {
                if (!in.is_object()) return Fail("object", in);
                Fields fields{*this, in};
                out.DescribeFields(fields);
                return true;
            } else if constexpr (JsonDetail::isVector<T>) {
                if (!in.is_array()) return Fail("list", in);
                T elements;
                elements.reserve(in.size());
                for (std::size_t i = 0; i < in.size(); ++i) {
                    const std::size_t mark = EnterIndex(i);
                    typename T::value_type element{};
                    if (Value(in[i], element)) elements.push_back(std::move(element));
                    path.resize(mark);
                }
                out = std::move(elements);
                return true;
            } else if constexpr (JsonDetail::isOptional<T>) {
                if (in.is_null()) {
                    out.reset();
                    return true;
                }
                auto value = out.value_or(typename T::value_type{});
                if (!Value(in, value)) return false;
                out = std::move(value);
                return true;
            } else {
                static_assert(JsonValueType<T>, "no JsonTraits specialisation for this field type");
                T value = out;
                std::string expectedKind;
                if (!JsonTraits<T>::Read(in, value, expectedKind)) return Fail(expectedKind, in);
                out = std::move(value);
                return true;
            }
        }

        // Both return the path length to restore on the way out.
        std::size_t EnterField(std::string_view name);
        std::size_t EnterIndex(std::size_t index);
        bool Fail(std::string_view expectedKind, const Json& got);

        struct Fields {
            Reader& reader;
            const Json& in;
            template <class T>
            void operator()(std::string_view name, T& value) {
                const auto found = in.find(name);
                if (found == in.end()) return;
                const std::size_t mark = reader.EnterField(name);
                reader.Value(*found, value);
                reader.path.resize(mark);
            }
        };
    };
};

} // namespace Engine
