#pragma once

#include <string>

namespace Tarvo::Velorun {

// Which meta game runs after the races.
enum class MetaMode : int {
    Experience = 0,
    Boss = 1,
    NoXpNoBoss = 2,
};

// The member name, as logs and analytics show it; a value outside the members reads as its number.
inline std::string ToString(MetaMode value) {
    switch (value) {
    case MetaMode::Experience: return "Experience";
    case MetaMode::Boss: return "Boss";
    case MetaMode::NoXpNoBoss: return "NoXpNoBoss";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
