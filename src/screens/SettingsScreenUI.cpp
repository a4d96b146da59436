/*
 * Fills the settings window from the build, the channel and the stored player settings, and writes
 * a switch back to those settings when the player flips it. Awake reads the values to show, while
 * InitInternal connects the buttons and switches to their handlers. Widgets are tested before use,
 * so a layout may leave any of them out.
 */
#include "src/screens/SettingsScreenUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/Action.h"
#include "src/core/The.h"
#include "src/localization/LocalizedText.h"
#include "src/progression/PlayerSettings.h"
#include "src/services/Orvane.h"
#include "src/ui/UIController.h"

namespace Tarvo::Velorun::UI {

std::string SettingsScreenUI::ContactLineFor(const std::string& channelName) {
    // The addresses are settings of the build, kept with the texts.
    if (channelName != "vivo" && channelName != "oppo") return {};
    // The channel name becomes part of the key: "vivo" looks up "settings_contact_vivo". A channel
    // added to the test above needs an entry named the same way.
    return Localization::LocalizedText("settings_contact_" + channelName, "").GetLocalizedText();
}

void SettingsScreenUI::Awake() {
    UIAnimatedWindowBase::Awake();
    if (Email) Email->SetText(ContactLineFor(Services::Orvane::ChannelName()));
    if (versionTxt) versionTxt->SetText(Services::Orvane::BuildVersion());
    // Without loaded settings both switches keep the state they came with, and the version and
    // contact are still shown.
    if (const PlayerSettings* settings = PlayerSettings::Current()) {
        if (tapticToggle) tapticToggle->SetToggle(settings->IsVibrationEnabled());
        if (audioToggle) audioToggle->SetToggle(settings->IsAudioEnabled());
    } else {
        Engine::Debug::LogError("SettingsScreenUI is shown before the player settings are loaded");
    }
    if (gdprBtn) gdprBtn->gameObject()->SetActive(Services::Orvane::isGdprApplicable());
}

void SettingsScreenUI::InitInternal() {
    UIAnimatedWindowBase::InitInternal();
    if (backBtn) backBtn->Clicked.Subscribe(Action<>(this, &SettingsScreenUI::OnBackClicked));
    if (gdprBtn) gdprBtn->Clicked.Subscribe(Action<>(this, &SettingsScreenUI::OnGdprClicked));
    if (tapticToggle) tapticToggle->OnClick.Subscribe(Action<>(this, &SettingsScreenUI::TapticToggleOnClick));
    if (audioToggle) audioToggle->OnClick.Subscribe(Action<>(this, &SettingsScreenUI::AudioToggleOnClick));
}

void SettingsScreenUI::OnBackClicked() {
    if (UIController* controller = The::UIController()) controller->ShowStartScreenUI();
}

void SettingsScreenUI::OnGdprClicked() { Services::Orvane::revokeGdprConsent(); }

void SettingsScreenUI::TapticToggleOnClick() {
    PlayerSettings* settings = PlayerSettings::Current();
    if (!settings || !tapticToggle) return;
    // The switch is flipped first and then read back, so the stored value is the one on display.
    // The return above keeps it from moving when there is nowhere to store the change.
    tapticToggle->SetToggle(!tapticToggle->IsOn());
    settings->SetIsVibrationEnabled(tapticToggle->IsOn());
}

void SettingsScreenUI::AudioToggleOnClick() {
    PlayerSettings* settings = PlayerSettings::Current();
    if (!settings || !audioToggle) return;
    audioToggle->SetToggle(!audioToggle->IsOn());
    settings->SetIsAudioEnabled(audioToggle->IsOn());
}

} // namespace Tarvo::Velorun::UI
