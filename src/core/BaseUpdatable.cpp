/*
 * Ties membership in the update system to the component's enabled state. The flag makes a repeated
 * enable or disable do nothing.
 */
#include "src/core/BaseUpdatable.h"

#include "engine/core/GameObject.h"

namespace Tarvo {

bool BaseUpdatable::CanBeRemovedFromUpdate() const { return !gameObject()->activeInHierarchy(); }

void BaseUpdatable::OnEnable() {
    if (subcribedToUpdate) return;
    subcribedToUpdate = true;
    UpdateSystem().AddToUpdate(this);
}

void BaseUpdatable::OnDisable() {
    if (!subcribedToUpdate) return;
    subcribedToUpdate = false;
    UpdateSystem().RemoveFromUpdate(this);
}

} // namespace Tarvo
