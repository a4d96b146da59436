#pragma once

#include "src/core/The.h"
#include "src/core/TypeName.h"
#include "src/ui/UIController.h"

#include "engine/core/Debug.h"

#include <memory>

namespace Tarvo::Velorun::Flow {

// Makes window W the current screen. Without the interface or that window the level stays where it is,
// waiting for a finish that only that screen gives (a race run without an interface ends on its result).
template <class W>
void ChangeScreen(std::shared_ptr<typename W::Parameters> parameters) {
    UI::UIController* controller = The::UIController();
    if (controller && controller->GetWindow<W>()) {
        controller->ChangeScreenUITo<W>(std::move(parameters), false);
        return;
    }
    Engine::Debug::Log("No " + TypeName<W>() + " window: the level waits there");
}

} // namespace Tarvo::Velorun::Flow
