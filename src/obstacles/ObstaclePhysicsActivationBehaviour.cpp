/*
 * Works on the list from the virtual Rigidbodies(), so a subclass can supply other bodies; unset
 * references are skipped.
 */
#include "src/obstacles/ObstaclePhysicsActivationBehaviour.h"

namespace Tarvo::Velorun {

void ObstaclePhysicsActivationBehaviour::ActivateInternal() {
    for (const Engine::Ref<Engine::Rigidbody>& body : Rigidbodies())
        if (body) body->SetIsKinematic(false);
}

} // namespace Tarvo::Velorun
