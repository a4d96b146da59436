#pragma once

#include <string>

namespace Tarvo::Velorun {

// Why the player's currency grew.
enum class ECurrencyIncomeSource : int {
    Undefined = 0,
    LevelCompletion = 1,
    BossLevelWin = 2,
    LevelCompletionRewardedAdBonus = 3,
    UpgradeScreenRewarded = 4,
    Chest = 5,
    ShopScreenRewarded = 6,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(ECurrencyIncomeSource value) {
    switch (value) {
    case ECurrencyIncomeSource::Undefined: return "Undefined";
    case ECurrencyIncomeSource::LevelCompletion: return "LevelCompletion";
    case ECurrencyIncomeSource::BossLevelWin: return "BossLevelWin";
    case ECurrencyIncomeSource::LevelCompletionRewardedAdBonus: return "LevelCompletionRewardedAdBonus";
    case ECurrencyIncomeSource::UpgradeScreenRewarded: return "UpgradeScreenRewarded";
    case ECurrencyIncomeSource::Chest: return "Chest";
    case ECurrencyIncomeSource::ShopScreenRewarded: return "ShopScreenRewarded";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
