#pragma once

#include <string>

namespace Tarvo::Velorun {

// What a lost boss race offers.
enum class EBossFailMode : int {
    WithReward = 0,
    NoReward = 1,
};

// The member name, as logs and analytics show it; a value outside the members reads as its number.
inline std::string ToString(EBossFailMode value) {
    switch (value) {
    case EBossFailMode::WithReward: return "WithReward";
    case EBossFailMode::NoReward: return "NoReward";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
