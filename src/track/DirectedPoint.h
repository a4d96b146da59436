#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// A path marker: a position with an orientation.
struct DirectedPoint {
    Engine::Vector3 position;
    Engine::Quaternion rotation;

    static DirectedPoint Lerp(const DirectedPoint& a, const DirectedPoint& b, float t);
};

} // namespace Tarvo::Velorun
