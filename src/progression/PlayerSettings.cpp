/*
 * Keeps the current settings object and sends each setter call through one path that applies,
 * announces and saves it. Load must run first, as Current has nothing to return before it.
 */
#include "src/progression/PlayerSettings.h"

#include "src/core/SingletonSlot.h"
#include "src/progression/PlayerSettingsSync.h"
#include "src/progression/StoredDocument.h"

#include <memory>

namespace Tarvo::Velorun {
namespace {

SingletonSlot<std::unique_ptr<PlayerSettings>> s_Current;

void MakeCurrent(std::unique_ptr<PlayerSettings> settings) { s_Current.Set(std::move(settings)); }

} // namespace

PlayerSettings* PlayerSettings::Current() { return s_Current.Get(); }

void PlayerSettings::Load() {
    if (!s_Current) {
        std::string storedText;
        auto loaded = StoredDocument::Load<PlayerSettings>(PrefsKey, storedText);
        MakeCurrent(loaded ? std::move(loaded) : std::make_unique<PlayerSettings>());
    }
    // Runs even when settings were already current; the sync ignores repeated calls itself.
    PlayerSettingsSync::Initialize();
}

void PlayerSettings::ResetToDefault() {
    // Replaces the object, so pointers taken from Current earlier must not be used afterwards.
    MakeCurrent(std::make_unique<PlayerSettings>());
    s_Current->Save();
}

void PlayerSettings::Save() { StoredDocument::Save(PrefsKey, *this); }

void PlayerSettings::SetIsSoundEnabled(bool enabled) {
    m_IsSoundEnabled = enabled;
    OnChanged();
}

void PlayerSettings::SetIsMusicEnabled(bool enabled) {
    m_IsMusicEnabled = enabled;
    OnChanged();
}

void PlayerSettings::SetIsVibrationEnabled(bool enabled) {
    m_IsVibrationEnabled = enabled;
    OnChanged();
}

void PlayerSettings::SetIsPrivacyPolicyAccepted(bool accepted) {
    m_IsPrivacyPolicyAccepted = accepted;
    OnChanged();
}

// Goes through OnChanged twice. Switching both from off to on, listeners first see sound on with
// music still off.
void PlayerSettings::SetIsAudioEnabled(bool enabled) {
    SetIsSoundEnabled(enabled);
    SetIsMusicEnabled(enabled);
}

// Applying comes first so that listeners find the new values in force; the save follows once they
// have run.
void PlayerSettings::OnChanged() {
    PlayerSettingsSync::ApplySettings();
    Changed.Invoke();
    Save();
}

} // namespace Tarvo::Velorun
