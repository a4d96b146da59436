#pragma once

#include "engine/core/LayerMask.h"

namespace Tarvo::Velorun {

// Looked up by layer name on every call, so a test that renames layers never sees a stale value.
class RaycastMasksAndLayers {
public:
    static int ObstacleTriggerLayer();
    static Engine::LayerMask ObstacleTriggerLayerMask();
    static Engine::LayerMask RoadLayerMask();
};

} // namespace Tarvo::Velorun
