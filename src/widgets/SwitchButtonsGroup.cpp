/*
 * Turns button taps into a single selection. A tap is matched to its index, SetSelectionIndex
 * drops repeats, SetSelectionForced updates the buttons, and then the group's event is raised.
 */
#include "src/widgets/SwitchButtonsGroup.h"

#include "src/core/Action.h"
#include "src/widgets/SelectableButton.h"

namespace Tarvo::Velorun::UI {

void SwitchButtonsGroup::Awake() {
    for (const Engine::Ref<SelectableButton>& button : buttons)
        if (button) button->OnClicked.Subscribe(Action<SelectableButton*>(this, &SwitchButtonsGroup::ButtonOnClick));
}

void SwitchButtonsGroup::OnDestroy() {
    // The list must still hold the buttons it held in Awake for each subscription to be undone.
    for (const Engine::Ref<SelectableButton>& button : buttons)
        if (button) button->OnClicked.Unsubscribe(Action<SelectableButton*>(this, &SwitchButtonsGroup::ButtonOnClick));
}

void SwitchButtonsGroup::ButtonOnClick(SelectableButton* button) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Get() == button) SetSelectionIndex(static_cast<int>(i));
}

void SwitchButtonsGroup::SetSelectionIndex(int value) {
    // The index starts at 0, so a first call with 0 does nothing; SetSelectionForced(0) does draw
    // it.
    if (value == selectionIndex) return;
    SetSelectionForced(value);
    OnSelectionChange.Invoke(value);
}

void SwitchButtonsGroup::SetSelectionForced(int index) {
    selectionIndex = index;
    // An index outside the list, such as -1, deselects every button. Buttons that change still
    // raise their own OnSelected.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetIsSelected(static_cast<int>(i) == index);
}

} // namespace Tarvo::Velorun::UI
