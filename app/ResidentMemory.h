#pragma once

#include <optional>
#include <string_view>

namespace Velorun {

// The process's resident memory in kilobytes (VmRSS of /proc/self/status); empty where the system does not
// say. ParseResidentKilobytes reads it from the text of a status file.
std::optional<long> ResidentKilobytes();
std::optional<long> ParseResidentKilobytes(std::string_view status);

} // namespace Velorun
