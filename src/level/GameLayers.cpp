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
    for (int layer = 0; layer < Engine::LayerMask::LayerCount; ++layer)
        if (layer != Road) Engine::Physics::IgnoreLayerCollision(FinishedCar, layer);
}

} // namespace Tarvo::Velorun
