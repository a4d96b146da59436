#include "src/level/GameLayers.h"

#include "engine/core/LayerMask.h"

namespace Tarvo::Velorun {

void GameLayers::Register() {
    Engine::LayerMask::SetLayerName(Road, "Road");
    Engine::LayerMask::SetLayerName(ObstacleTrigger, "ObstacleTrigger");
    Engine::LayerMask::SetLayerName(PitstopRender, "PitstopRender");
    Engine::LayerMask::SetLayerName(GarageRender, "GarageRender");
}

} // namespace Tarvo::Velorun
