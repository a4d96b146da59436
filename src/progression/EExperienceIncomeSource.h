#pragma once

#include <string>

namespace Tarvo::Velorun {

// Why the player's experience grew.
enum class EExperienceIncomeSource : int {
    CarUpgradeReward = 0,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(EExperienceIncomeSource value) {
    switch (value) {
    case EExperienceIncomeSource::CarUpgradeReward: return "CarUpgradeReward";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
