/*
 * Requires the control to be active and enabled besides its own flag and canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return isInteractable && isActiveAndEnabled() && CanvasGroup::Combined(transform()).interactable;
}

} // namespace Engine
