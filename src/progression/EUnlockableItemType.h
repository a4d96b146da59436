#pragma once

#include <string>

namespace Tarvo::Velorun {

// The kinds of items the player can own.
enum class EUnlockableItemType : int {
    Car = 0,
    Tire = 1,
    Skin = 2,
    Neon = 3,
};

constexpr bool IsDefinedValue(EUnlockableItemType value) {
    return value >= EUnlockableItemType::Car && value <= EUnlockableItemType::Neon;
}

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(EUnlockableItemType value) {
    switch (value) {
    case EUnlockableItemType::Car: return "Car";
    case EUnlockableItemType::Tire: return "Tire";
    case EUnlockableItemType::Skin: return "Skin";
    case EUnlockableItemType::Neon: return "Neon";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
