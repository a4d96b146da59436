#pragma once

namespace Tarvo::Velorun {

// Pushes the stored switches into the haptics and sound services.
class PlayerSettingsSync {
public:
    // Made once; making it applies the settings.
    static void Initialize();
    static void ApplySettings();
};

} // namespace Tarvo::Velorun
