#pragma once

#include "engine/core/Object.h"
#include "src/ui/UIWindowBase.h"

#include <string_view>

namespace Engine {
class Animator;
class GraphicRaycaster;
}

namespace Tarvo::Velorun::UI {

// A window whose show and hide are animator states. "Showing" ends in the ShowedCallback event and
// "Hiding" in HiddenCallback; only then is the window shown (and touchable) or hidden (inactive). A window
// without an animator of its own gets the default one (UIWindowDefaultAnimation), a canvas group to fade
// and a raycaster switch, so it takes no touches while it animates.
class UIAnimatedWindowBase : public UIWindowBase {
public:
    // The animator addresses its trigger and states by name.
    static constexpr std::string_view AnimationCompletionTriggerID = "AnimationCompleted";
    static constexpr std::string_view ShowingAnimPropertyID = "Showing";
    static constexpr std::string_view HidingAnimationPropertyID = "Hiding";

    bool IsShowed() const override { return m_IsShowed; }
    bool IsHiding() const override { return m_IsHiding; }
    void Show(std::shared_ptr<UIWindowParameters> parameters) override;
    void Hide() override;
    // Replaces a callback given to an earlier hide that has not ended.
    void Hide(Action<> onHiddenCallback) override;

    virtual void InitInternal();
    virtual void ShowedCallback();
    virtual void HiddenCallback();
    virtual void EnableWindowInput();
    virtual void DisableWindowInput();

    void EnsureInit();
    void ToggleRaycaster(bool enabled);

    Engine::Animator* animator() const { return animatorController.Get(); }
    Engine::GraphicRaycaster* raycaster() const { return graphicRaycaster.Get(); }
    bool IsInited() const { return isInited; }

protected:
    // Filled from the window's own components by InitInternal where a subclass left them empty.
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;

private:
    void SwitchToState(std::string_view state);

    Action<> OnWindowHidden;
    bool isInited = false;
    bool m_IsShowed = false;
    bool m_IsHiding = false;
};

} // namespace Tarvo::Velorun::UI
