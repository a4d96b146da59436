#include "src/ui/UIWindowBase.h"

#include "engine/core/GameObject.h"

namespace Tarvo::Velorun::UI {

bool UIWindowBase::IsShowed() const { return IsActive(); }
bool UIWindowBase::IsActive() const { return gameObject()->activeSelf(); }

void UIWindowBase::Disable() { gameObject()->SetActive(false); }

void UIWindowBase::Show(std::shared_ptr<UIWindowParameters> parameters) {
    PlaySoundOnShowing();
    gameObject()->SetActive(true);
    if (parameters) ApplyWindowParameters(std::move(parameters));
}

void UIWindowBase::ApplyWindowParameters(std::shared_ptr<UIWindowParameters> /*parameters*/) {}

void UIWindowBase::Hide() { gameObject()->SetActive(false); }

void UIWindowBase::Hide(Action<> onHiddenCallback) {
    gameObject()->SetActive(false);
    if (onHiddenCallback) onHiddenCallback();
}

void UIWindowBase::SetupCamera() {}

void UIWindowBase::PlaySoundOnShowing() const {
    // The hook for soundOnShowing. The game has no sound manager yet; when it gets one, this plays the
    // clip at that path through it (nothing for an empty path).
}

} // namespace Tarvo::Velorun::UI
