#pragma once

namespace Tarvo::Velorun::Services {

// The languages the publisher SDK translates into; stored and passed as their numbers.
enum class OrvaneLanguage : int {
    ChineseSimplified = 0,
    English = 1,
};

} // namespace Tarvo::Velorun::Services
