/*
 * Adds direction times force to a body; the direction is not normalised, so (0, 2, 0) with force 3
 * gives 6.
 */
#include "src/obstacles/PhysicsForceApplyParameters.h"

namespace Tarvo::Velorun {

void PhysicsForceApplyParameters::Apply(Engine::Rigidbody& rigidBody) const {
    if (applyInLocalSpace) rigidBody.AddRelativeForce(direction * force, forceMode);
    else rigidBody.AddForce(direction * force, forceMode);
}

} // namespace Tarvo::Velorun
