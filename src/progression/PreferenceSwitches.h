#pragma once

namespace Tarvo::Velorun {

// The integer switches of the preference store that live outside the two documents.
class PreferenceSwitches {
public:
    static constexpr const char* FreeAdsModeKey = "AdsController.IsFreeAdsModeEnabled";
    static constexpr const char* BotsDisabledKey = "BotsNumberOnLevelCalculationUtility.IsBotsDisabled";

    // On when the stored value is above 0.
    static bool IsFreeAdsModeEnabled();
    static void SetFreeAdsModeEnabled(bool enabled);
    // On only when the stored value is exactly 1.
    static bool IsBotsDisabled();
    static void SetBotsDisabled(bool disabled);
};

} // namespace Tarvo::Velorun
