#pragma once

namespace Tarvo::Velorun {

struct LevelConfig;

// How many bots race on a level; the debug menu can switch bots off through the preference store.
class BotsNumberOnLevelCalculationUtility {
public:
    static constexpr const char* BotsDisableFlagPrefsKey = "BotsNumberOnLevelCalculationUtility.IsBotsDisabled";

    static bool IsBotsDisabled();
    static void SetIsBotsDisabled(bool disabled);

    // 0 with bots disabled; else the level's override when active; else the global opponents number.
    static int GetBotsNumberOnLevel(const LevelConfig& level);
};

} // namespace Tarvo::Velorun
