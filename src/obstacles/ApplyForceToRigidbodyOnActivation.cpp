/*
 * Packs the fields into force parameters at enable time, so edits count from the next enable.
 */
#include "src/obstacles/ApplyForceToRigidbodyOnActivation.h"

#include "src/obstacles/PhysicsForceApplyParameters.h"

namespace Tarvo::Velorun {

void ApplyForceToRigidbodyOnActivation::OnEnable() {
    if (!rigidBody) return;
    PhysicsForceApplyParameters{forceDirection, force, forceMode, applyInLocalSpace}.Apply(*rigidBody);
}

} // namespace Tarvo::Velorun
