#pragma once

#include "src/obstacles/ObstacleActivationBehaviourBase.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace Tarvo::Velorun {

// Lets the obstacle's parts go: every body turns dynamic and falls.
class ObstaclePhysicsActivationBehaviour : public ObstacleActivationBehaviourBase {
public:
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;

    virtual const std::vector<Engine::Ref<Engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override {}
};

} // namespace Tarvo::Velorun
