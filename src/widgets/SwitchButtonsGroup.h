#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/GameEvent.h"

#include <vector>

namespace Tarvo::Velorun::UI {

class SelectableButton;

// Radio buttons: exactly the button at selectionIndex is selected; tapping another selects it and reports
// its index.
class SwitchButtonsGroup : public Engine::Behaviour {
public:
    Events::GameEvent<int> OnSelectionChange;
    std::vector<Engine::Ref<SelectableButton>> buttons;

    int SelectionIndex() const { return selectionIndex; }
    // A change selects that button and raises OnSelectionChange.
    void SetSelectionIndex(int value);
    // Selects that button without raising anything.
    void SetSelectionForced(int index);
    void ButtonOnClick(SelectableButton* button);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int selectionIndex = 0;
};

} // namespace Tarvo::Velorun::UI
