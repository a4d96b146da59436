#pragma once

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvo::Velorun {

// Puts back every enum value of a stored record that names no member, before anything uses it as an
// index or a switch: a field takes the enum's zero value (every stored enum's default); a list entry
// holding one is dropped, as the reader drops a list entry of the wrong type. Each finding is one error
// line naming the document and the field. Every enum stored in a record declares its members with a
// constexpr IsDefinedValue(E) beside it; an enum without one does not compile here.
class StoredEnumCheck {
public:
    // True when something was put back.
    template <class T>
    static bool Apply(const std::string& document, T& record) {
        Walker walker{document, {}, false};
        walker.Record(record);
        return walker.mended;
    }

private:
    struct Walker {
        const std::string& document;
        std::string path;
        bool mended;

        // Returns true when `value` holds an unknown enum and sits in a list, so its entry goes.
        template <class T>
        bool Value(T& value, bool inList) {
            if constexpr (std::is_enum_v<T>) {
                static_assert(IsDefinedValue(T{}), "a stored enum's zero value must be a member");
                if (IsDefinedValue(value)) return false;
                const auto number = std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
                mended = true;
                if (inList) {
                    Report(number + " is not a known value; the entry is dropped");
                    return true;
                }
                Report(number + " is not a known value; it is set to 0");
                value = T{};
                return false;
            } else if constexpr (Engine::JsonRecordType<T>) {
                return Record(value, inList);
            } else if constexpr (Engine::JsonDetail::isVector<T>) {
                List(value);
                return false;
            } else if constexpr (Engine::JsonDetail::isOptional<T>) {
                return value && Value(*value, inList);
            } else {
                return false;
            }
        }

        template <class T>
        bool Record(T& record, bool inList = false) {
            Fields fields{*this, inList, false};
            record.DescribeFields(fields);
            return fields.drop;
        }

        template <class V>
        void List(V& list) {
            const std::size_t mark = path.size();
            std::size_t index = 0;
            std::erase_if(list, [&](auto& element) {
                path += "[" + std::to_string(index++) + "]";
                const bool drop = Value(element, true);
                path.resize(mark);
                return drop;
            });
        }

        void Report(const std::string& problem) const {
            Engine::Debug::LogError(document + ": " + path + " " + problem);
        }

        struct Fields {
            Walker& walker;
            bool inList;
            bool drop;

            template <class T>
            void operator()(std::string_view name, T& value) {
                const std::size_t mark = walker.path.size();
                if (mark) walker.path += '.';
                walker.path += name;
                drop |= walker.Value(value, inList);
                walker.path.resize(mark);
            }
        };
    };
};

} // namespace Tarvo::Velorun
