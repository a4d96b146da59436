/*
 * Runs the base activation first and then applies the same force parameters to each body that is
 * set.
 */
#include "src/obstacles/ApplyPhysicsForceObstacleActivationBehaviour.h"

namespace Tarvo::Velorun {

void ApplyPhysicsForceObstacleActivationBehaviour::ActivateInternal() {
    ObstaclePhysicsActivationBehaviour::ActivateInternal();
    for (const Engine::Ref<Engine::Rigidbody>& body : Rigidbodies())
        if (body) forceApplyParameters.Apply(*body);
}

} // namespace Tarvo::Velorun
