#pragma once

#include <string>

namespace Tarvo::Velorun {

// What the player's currency was spent on.
enum class ECurrencyOutcomeSource : int {
    Undefined = 0,
    CarUpgrade = 1,
    CarUnlock = 2,
    TireUnlock = 3,
    SkinUnlock = 4,
    NeonUnlock = 5,
    GarageRandomItemUnlock = 6,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(ECurrencyOutcomeSource value) {
    switch (value) {
    case ECurrencyOutcomeSource::Undefined: return "Undefined";
    case ECurrencyOutcomeSource::CarUpgrade: return "CarUpgrade";
    case ECurrencyOutcomeSource::CarUnlock: return "CarUnlock";
    case ECurrencyOutcomeSource::TireUnlock: return "TireUnlock";
    case ECurrencyOutcomeSource::SkinUnlock: return "SkinUnlock";
    case ECurrencyOutcomeSource::NeonUnlock: return "NeonUnlock";
    case ECurrencyOutcomeSource::GarageRandomItemUnlock: return "GarageRandomItemUnlock";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
