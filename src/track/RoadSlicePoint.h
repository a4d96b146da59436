#pragma once

#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// One point of the road surface across a slice.
struct RoadSlicePoint {
    Engine::Vector3 position;
    Engine::Vector3 normal = Engine::Vector3::up();
    float lateralOffset = 0.0f;

    static RoadSlicePoint Lerp(const RoadSlicePoint& a, const RoadSlicePoint& b, float t);
};

} // namespace Tarvo::Velorun
