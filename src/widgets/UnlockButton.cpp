/*
 * Shows one of two objects by comparing Interactable with the last drawn state each frame,
 * switching only on a difference.
 */
#include "src/widgets/UnlockButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

void UnlockButton::Awake() {
    AnimatedButton::Awake();
    // isActiveState starts false, so Update alone would never draw a button that begins
    // non-interactable.
    SetState(Interactable());
}

void UnlockButton::Start() { SetState(Interactable()); }

void UnlockButton::Update() {
    if (Interactable() != isActiveState) SetState(Interactable());
}

void UnlockButton::SetState(bool active) {
    isActiveState = active;
    if (activeState) activeState->gameObject()->SetActive(active);
    if (inactiveState) inactiveState->gameObject()->SetActive(!active);
}

} // namespace Tarvo::Velorun::UI
