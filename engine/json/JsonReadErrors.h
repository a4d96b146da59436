#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// What went wrong while reading a document, one line per problem ("cars[2].carId: expected int, got string").
struct JsonReadErrors {
    std::vector<std::string> lines;

    bool empty() const { return lines.empty(); }
    std::size_t size() const { return lines.size(); }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::string Join(std::string_view separator = "\n") const;
};

} // namespace Engine
