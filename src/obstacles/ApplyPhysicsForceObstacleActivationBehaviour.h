#pragma once

#include "src/obstacles/ObstaclePhysicsActivationBehaviour.h"
#include "src/obstacles/PhysicsForceApplyParameters.h"

namespace Tarvo::Velorun {

// Lets the parts go and pushes each of them.
class ApplyPhysicsForceObstacleActivationBehaviour : public ObstaclePhysicsActivationBehaviour {
public:
    PhysicsForceApplyParameters forceApplyParameters;

protected:
    void ActivateInternal() override;
};

} // namespace Tarvo::Velorun
