#pragma once

#include "engine/core/Object.h"
#include "src/core/GameEvent.h"
#include "src/widgets/AnimatedButton.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// A button with a selected look: selectedObj shows while it is selected, unselectedObj while it is not.
// Selection is set by its owner (a radio group, a list); a tap only reports itself.
class SelectableButton : public AnimatedButton {
public:
    Events::GameEvent<SelectableButton*> OnClicked;
    Events::GameEvent<SelectableButton*, bool> OnSelected;
    Engine::Ref<Engine::RectTransform> unselectedObj;
    Engine::Ref<Engine::RectTransform> selectedObj;

    bool IsSelected() const { return isSelected; }
    // Only a change is drawn and reported.
    void SetIsSelected(bool value);

    void OnClick() override;
    void ClearAllEventsSubscriptions() override;
    // The look only: no state, no event.
    virtual void SetSelected(bool isOn);

protected:
    void Awake() override;

    bool isSelected = false;
};

} // namespace Tarvo::Velorun::UI
