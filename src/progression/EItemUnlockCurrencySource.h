#pragma once

#include <string>

namespace Tarvo::Velorun {

// What the player gave for an item.
enum class EItemUnlockCurrencySource : int {
    Free = 1,
    Ads = 2,
    SofCurrency = 3,
    HardCurrency = 4,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(EItemUnlockCurrencySource value) {
    switch (value) {
    case EItemUnlockCurrencySource::Free: return "Free";
    case EItemUnlockCurrencySource::Ads: return "Ads";
    case EItemUnlockCurrencySource::SofCurrency: return "SofCurrency";
    case EItemUnlockCurrencySource::HardCurrency: return "HardCurrency";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
