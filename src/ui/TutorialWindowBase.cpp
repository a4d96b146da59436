/*
 * Destroys the tutorial's object once the base class has finished its hide handling.
 */
#include "src/ui/TutorialWindowBase.h"

#include "engine/core/World.h"

namespace Tarvo::Velorun::UI {

void TutorialWindowBase::HiddenCallback() {
    UIAnimatedWindowBase::HiddenCallback();
    Engine::Destroy(gameObject());
}

} // namespace Tarvo::Velorun::UI
