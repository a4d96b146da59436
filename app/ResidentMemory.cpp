/*
 * Reads the whole status file into a string and leaves the search to a parser that needs only
 * text.
 */
#include "app/ResidentMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace Velorun {

std::optional<long> ResidentKilobytes() {
    std::ifstream file("/proc/self/status");
    if (!file) return std::nullopt;
    const std::string status{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseResidentKilobytes(status);
}

std::optional<long> ParseResidentKilobytes(std::string_view status) {
    // The status file starts with "Name:", so the key always follows a line break.
    constexpr std::string_view key = "\nVmRSS:";
    const size_t at = status.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = status.substr(at + key.size());
    // If only blanks follow, npos is cut down to the remaining length, rest becomes empty and
    // from_chars reports the failure.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
    long kilobytes = 0;
    // Stops at the first non-digit, so "5124 kB" gives 5124.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    if (error != std::errc()) return std::nullopt;
    return kilobytes;
}

} // namespace Velorun
