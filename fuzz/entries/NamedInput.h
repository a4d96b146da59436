#pragma once

#include <string_view>

namespace Velorun::Fuzz {

// An input that starts with a line naming what the rest is for ("Data/CarsBank\n{...}"), so one
// target covers a family of readers and its corpus files say what they hold.
struct NamedInput {
    std::string_view name;
    std::string_view body;

    // Without a line break the whole input is the name and the body is empty.
    static NamedInput Split(std::string_view input) {
        const size_t end = input.find('\n');
        if (end == std::string_view::npos) return {input, {}};
        return {input.substr(0, end), input.substr(end + 1)};
    }
};

} // namespace Velorun::Fuzz
