/*
 * Keeps the selected flag, its look and its events apart: SetIsSelected changes all three,
 * SetSelected only draws, and a tap only raises OnClicked.
 */
#include "src/widgets/SelectableButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

void SelectableButton::Awake() {
    AnimatedButton::Awake();
    // Draws the initial flag directly, since SetIsSelected would return early on an equal value.
    SetSelected(isSelected);
}

void SelectableButton::SetIsSelected(bool value) {
    if (value == isSelected) return;
    isSelected = value;
    SetSelected(value);
    OnSelected.Invoke(this, value);
}

void SelectableButton::OnClick() {
    AnimatedButton::OnClick();
    OnClicked.Invoke(this);
}

void SelectableButton::ClearAllEventsSubscriptions() {
    AnimatedButton::ClearAllEventsSubscriptions();
    OnClicked.Clear();
    OnSelected.Clear();
}

void SelectableButton::SetSelected(bool isOn) {
    if (selectedObj) selectedObj->gameObject()->SetActive(isOn);
    if (unselectedObj) unselectedObj->gameObject()->SetActive(!isOn);
}

} // namespace Tarvo::Velorun::UI
