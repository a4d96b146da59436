/*
 * Passes the current vibration switch to the haptics service, once at start and again whenever
 * settings change.
 */
#include "src/progression/PlayerSettingsSync.h"

#include "engine/platform/Haptics.h"
#include "src/core/SingletonRegistry.h"
#include "src/progression/PlayerSettings.h"

namespace Tarvo::Velorun {
namespace {
bool initialized = false;
}

void PlayerSettingsSync::Initialize() {
    if (initialized) return;
    initialized = true;
    // Clearing the flag on a singleton reset lets the next Initialize apply the settings again.
    SingletonRegistry::RegisterReset([] { initialized = false; });
    ApplySettings();
}

void PlayerSettingsSync::ApplySettings() {
    const PlayerSettings* settings = PlayerSettings::Current();
    if (!settings) return;
    Engine::Haptics::SetEnabled(settings->IsVibrationEnabled());
}

} // namespace Tarvo::Velorun
