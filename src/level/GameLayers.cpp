#include "src/level/GameLayers.h"

#include "engine/physics/Physics.h"

#include "engine/core/LayerMask.h"

namespace Tarvo::Velorun {

void GameLayers::Register() {
    Engine::LayerMask::SetLayerName(Road, "Road");
    Engine::LayerMask::SetLayerName(ObstacleTrigger, "ObstacleTrigger");
    Engine::LayerMask::SetLayerName(PitstopRender, "PitstopRender");
    Engine::LayerMask::SetLayerName(GarageRender, "GarageRender");
    Engine::LayerMask::SetLayerName(FinishedCar, "FinishedCar");
    Engine::LayerMask::SetLayerName(CarTrigger, "CarTrigger");
    // Trigger volumes only look for cars; against the road mesh and each other they would only cost
    // contact tests every step.
    for (int trigger : {ObstacleTrigger, CarTrigger}) Engine::Physics::IgnoreLayerCollision(trigger, Road);
    Engine::Physics::IgnoreLayerCollision(ObstacleTrigger, ObstacleTrigger);
    for (int layer = 0; layer < Engine::LayerMask::LayerCount; ++layer)
        if (layer != Road) Engine::Physics::IgnoreLayerCollision(FinishedCar, layer);
}

} // namespace Tarvo::Velorun
