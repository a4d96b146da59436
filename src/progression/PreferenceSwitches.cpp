/*
 * Keeps on/off switches as integers in PlayerPrefs. A key that was never stored reads as 0, which
 * both getters take as off, and both setters go through Store.
 */
#include "src/progression/PreferenceSwitches.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Tarvo::Velorun {
namespace {
void Store(const char* key, bool on) {
    Engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    // Saves at once, so the new value does not wait for a later save.
    Engine::PlayerPrefs::Save();
}
} // namespace

bool PreferenceSwitches::IsFreeAdsModeEnabled() { return Engine::PlayerPrefs::GetInt(FreeAdsModeKey, 0) > 0; }
void PreferenceSwitches::SetFreeAdsModeEnabled(bool enabled) { Store(FreeAdsModeKey, enabled); }
bool PreferenceSwitches::IsBotsDisabled() { return Engine::PlayerPrefs::GetInt(BotsDisabledKey, 0) == 1; }
void PreferenceSwitches::SetBotsDisabled(bool disabled) { Store(BotsDisabledKey, disabled); }

} // namespace Tarvo::Velorun
