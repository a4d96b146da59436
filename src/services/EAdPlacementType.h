#pragma once

#include <string>

namespace Tarvo::Velorun {

// The rewarded advertisement offers of the game.
enum class EAdPlacementType : int {
    Shop = 0,
    CurrencyIncrease = 1,
    ClaimReward = 2,
    Chests = 3,
    CarUpgradeScreen = 4,
    CarsOfferScreen = 5,
    BossSkip = 6,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(EAdPlacementType value) {
    switch (value) {
    case EAdPlacementType::Shop: return "Shop";
    case EAdPlacementType::CurrencyIncrease: return "CurrencyIncrease";
    case EAdPlacementType::ClaimReward: return "ClaimReward";
    case EAdPlacementType::Chests: return "Chests";
    case EAdPlacementType::CarUpgradeScreen: return "CarUpgradeScreen";
    case EAdPlacementType::CarsOfferScreen: return "CarsOfferScreen";
    case EAdPlacementType::BossSkip: return "BossSkip";
    }
    return std::to_string(static_cast<int>(value));
}

// The placement name the channel's back end knows the offer by; empty for a value outside the members.
inline std::string ToOrvanePlacementName(EAdPlacementType value) {
    switch (value) {
    case EAdPlacementType::Shop: return "ad_rewarded_shop";
    case EAdPlacementType::CurrencyIncrease: return "ad_rewarded_rewardincrease";
    case EAdPlacementType::ClaimReward: return "skin_mfzs";
    case EAdPlacementType::Chests: return "level_up_mfzs";
    case EAdPlacementType::CarUpgradeScreen: return "dj_mfzs";
    case EAdPlacementType::CarsOfferScreen: return "dj_mfzs";
    case EAdPlacementType::BossSkip: return "pass_mfzs";
    }
    return {};
}

} // namespace Tarvo::Velorun
