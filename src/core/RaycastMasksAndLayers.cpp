/*
 * Resolves fixed layer names to an index or a mask; ObstacleTrigger is looked up both ways, so a
 * rename must change both.
 */
#include "src/core/RaycastMasksAndLayers.h"

namespace Tarvo::Velorun {

int RaycastMasksAndLayers::ObstacleTriggerLayer() { return Engine::LayerMask::NameToLayer("ObstacleTrigger"); }

Engine::LayerMask RaycastMasksAndLayers::ObstacleTriggerLayerMask() {
    return Engine::LayerMask::GetMask({"ObstacleTrigger"});
}

Engine::LayerMask RaycastMasksAndLayers::RoadLayerMask() { return Engine::LayerMask::GetMask({"Road"}); }

} // namespace Tarvo::Velorun
