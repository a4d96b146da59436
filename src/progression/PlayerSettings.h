#pragma once

#include "src/core/GameEvent.h"

namespace Tarvo::Velorun {

// Sound, music and vibration switches, stored as the "PlayerSettings" document and saved on every change.
class PlayerSettings {
public:
    static constexpr const char* PrefsKey = "PlayerSettings";

    bool m_IsSoundEnabled = true;
    bool m_IsMusicEnabled = true;
    bool m_IsVibrationEnabled = true;
    bool m_IsPrivacyPolicyAccepted = false;

    template <class F>
    void DescribeFields(F& f) {
        f("m_IsSoundEnabled", m_IsSoundEnabled);
        f("m_IsMusicEnabled", m_IsMusicEnabled);
        f("m_IsVibrationEnabled", m_IsVibrationEnabled);
        f("m_IsPrivacyPolicyAccepted", m_IsPrivacyPolicyAccepted);
    }

    // Null before Load.
    static PlayerSettings* Current();
    static void Load();
    // A default record becomes current and is saved.
    static void ResetToDefault();
    void Save();

    // Raised after every setter call, once the settings are applied.
    static inline Events::GameEvent<> Changed;

    // Every setter applies the settings, raises Changed and saves, even when the value is unchanged.
    bool IsSoundEnabled() const { return m_IsSoundEnabled; }
    void SetIsSoundEnabled(bool enabled);
    bool IsMusicEnabled() const { return m_IsMusicEnabled; }
    void SetIsMusicEnabled(bool enabled);
    bool IsVibrationEnabled() const { return m_IsVibrationEnabled; }
    void SetIsVibrationEnabled(bool enabled);
    bool IsPrivacyPolicyAccepted() const { return m_IsPrivacyPolicyAccepted; }
    void SetIsPrivacyPolicyAccepted(bool accepted);
    // Sound and music both on; setting it sets each in turn.
    bool IsAudioEnabled() const { return m_IsSoundEnabled && m_IsMusicEnabled; }
    void SetIsAudioEnabled(bool enabled);

private:
    void OnChanged();
};

} // namespace Tarvo::Velorun
