#pragma once

#include "engine/core/Object.h"
#include "src/ui/UIAnimatedWindowBase.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/ToggleAnimated.h"

#include <string>

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// Vibration and audio switches, the build version, the customer-service contact of the channel the build
// ships on and, where consent rules apply, a button that withdraws consent. Back returns to the start
// screen. What it shows is read once, on its first activation.
class SettingsScreenUI : public UIAnimatedWindowBase {
public:
    Engine::Ref<Engine::Text> versionTxt;
    Engine::Ref<AnimatedButton> backBtn;
    Engine::Ref<AnimatedButton> gdprBtn;
    Engine::Ref<ToggleAnimated> tapticToggle;
    Engine::Ref<ToggleAnimated> audioToggle;
    Engine::Ref<Engine::Text> Email;

    // The contact line for a channel: its entry in the translation tables for "vivo" and "oppo", else empty.
    static std::string ContactLineFor(const std::string& channelName);

    void InitInternal() override;
    void OnBackClicked();
    void OnGdprClicked();
    void TapticToggleOnClick();
    void AudioToggleOnClick();

protected:
    void Awake() override;
};

} // namespace Tarvo::Velorun::UI
