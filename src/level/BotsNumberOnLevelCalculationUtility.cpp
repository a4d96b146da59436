/*
 * Keeps the bots switch as an integer preference and lets it win over both a level's override and
 * the global opponents number.
 */
#include "src/level/BotsNumberOnLevelCalculationUtility.h"

#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelConfig.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Tarvo::Velorun {

// A missing key reads as 0 and only exactly 1 disables, so bots race by default.
bool BotsNumberOnLevelCalculationUtility::IsBotsDisabled() { return Engine::PlayerPrefs::GetInt(BotsDisableFlagPrefsKey, 0) == 1; }

void BotsNumberOnLevelCalculationUtility::SetIsBotsDisabled(bool disabled) {
    Engine::PlayerPrefs::SetInt(BotsDisableFlagPrefsKey, disabled ? 1 : 0);
}

int BotsNumberOnLevelCalculationUtility::GetBotsNumberOnLevel(const LevelConfig& level) {
    if (IsBotsDisabled()) return 0;
    return level.botsNumberOverride.GetValue(GlobalGameParameters::Instance().OpponentCarsNumber());
}

} // namespace Tarvo::Velorun
