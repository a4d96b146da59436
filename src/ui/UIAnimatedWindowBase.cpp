/*
 * Runs a window's show and hide as animator states that finish through events. Show and Hide clear
 * the shown flag, block input and switch state; the matching callback later settles the flags and
 * either opens input or deactivates the object. Both entry points initialise the window first,
 * because the callbacks arrive only through handlers added there.
 */
#include "src/ui/UIAnimatedWindowBase.h"

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "src/ui/UIWindowDefaultAnimation.h"

namespace Tarvo::Velorun::UI {

void UIAnimatedWindowBase::EnsureInit() {
    // Without this check a second call would add the event handlers again, and each callback would
    // run twice per animation.
    if (isInited) return;
    InitInternal();
    isInited = true;
}

void UIAnimatedWindowBase::InitInternal() {
    if (!animatorController) animatorController = GetComponent<Engine::Animator>();
    if (!animatorController) {
        auto* animator = gameObject()->AddComponent<Engine::Animator>();
        if (!GetComponent<Engine::CanvasGroup>()) gameObject()->AddComponent<Engine::CanvasGroup>();
        // Menus keep moving while the game is paused.
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
        animator->SetRuntimeAnimatorController(UIWindowDefaultAnimation::Controller());
        animatorController = animator;
    }
    if (!graphicRaycaster) graphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
    if (!graphicRaycaster) graphicRaycaster = gameObject()->AddComponent<Engine::GraphicRaycaster>();
    // Handlers die with the window; a window's animator is its own.
    animatorController->AddEventHandler("ShowedCallback", this, [this] { ShowedCallback(); });
    animatorController->AddEventHandler("HiddenCallback", this, [this] { HiddenCallback(); });
}

void UIAnimatedWindowBase::Show(std::shared_ptr<UIWindowParameters> parameters) {
    EnsureInit();
    m_IsShowed = false;
    m_IsHiding = false;
    ToggleRaycaster(false);
    UIWindowBase::Show(std::move(parameters));
    SwitchToState(ShowingAnimPropertyID);
    // The first drawn frame already has the state's first pose.
    if (animatorController) animatorController->Evaluate(0.0f);
}

// Leaves a stored hidden callback in place, so a plain hide during a running one does not cancel
// it.
void UIAnimatedWindowBase::Hide() {
    EnsureInit();
    m_IsShowed = false;
    m_IsHiding = true;
    ToggleRaycaster(false);
    SwitchToState(HidingAnimationPropertyID);
}

void UIAnimatedWindowBase::Hide(Action<> onHiddenCallback) {
    // Stored before the hide starts, so it is in place whenever the end event arrives.
    OnWindowHidden = std::move(onHiddenCallback);
    Hide();
}

void UIAnimatedWindowBase::ShowedCallback() {
    if (animatorController) {
        // The zero-length evaluation lets the animator take the trigger now, without advancing
        // time.
        animatorController->SetTrigger(AnimationCompletionTriggerID);
        animatorController->Evaluate(0.0f);
    }
    m_IsShowed = true;
    ToggleRaycaster(true);
}

void UIAnimatedWindowBase::HiddenCallback() {
    if (animatorController) {
        animatorController->SetTrigger(AnimationCompletionTriggerID);
        // Done while the object is still active, ahead of the deactivation below.
        animatorController->Evaluate(0.0f);
    }
    m_IsHiding = false;
    // Flags and active state settle before the callback runs, so it sees a fully hidden window and
    // may show it again.
    gameObject()->SetActive(false);
    // Taken first: the callback may hide this window again with a new one.
    const Action<> onHidden = std::move(OnWindowHidden);
    // A moved-from callback need not be empty; clearing it keeps a later plain hide from running
    // it again.
    OnWindowHidden.Clear();
    if (onHidden) onHidden();
}

void UIAnimatedWindowBase::EnableWindowInput() { ToggleRaycaster(true); }
void UIAnimatedWindowBase::DisableWindowInput() { ToggleRaycaster(false); }

void UIAnimatedWindowBase::ToggleRaycaster(bool enabled) {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(enabled);
}

void UIAnimatedWindowBase::SwitchToState(std::string_view state) {
    // A state already playing keeps running, so showing a window twice does not restart it.
    if (!animatorController || animatorController->currentStateName() == state) return;
    animatorController->Play(state);
}

} // namespace Tarvo::Velorun::UI
