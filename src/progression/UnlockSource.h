#pragma once

#include <string>

namespace Tarvo::Velorun {

// The channel through which an item is obtained.
enum class UnlockSource : int {
    Shop = 0,
    Progress = 1,
    Chest = 2,
    CarsOfferScreen = 3,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(UnlockSource value) {
    switch (value) {
    case UnlockSource::Shop: return "Shop";
    case UnlockSource::Progress: return "Progress";
    case UnlockSource::Chest: return "Chest";
    case UnlockSource::CarsOfferScreen: return "CarsOfferScreen";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
