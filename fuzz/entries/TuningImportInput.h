#pragma once

#include <string>
#include <string_view>

namespace Velorun::Fuzz {

// The input is the name of a tuning import on its first line ("CarBank", "RewardsAndProgression",
// "CarMovement", "Camera") and the interchange text after it, imported over the shipped data.
class TuningImportInput {
public:
    static std::string Run(std::string_view input);
};

} // namespace Velorun::Fuzz
