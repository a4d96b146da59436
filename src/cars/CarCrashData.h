#pragma once

#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// Where a car left the race: the payload of the crash events.
struct CarCrashData {
    Engine::Vector3 position;
    float distanceFromStart = 0.0f;

    CarCrashData() = default;
    CarCrashData(const Engine::Vector3& crashPosition, float crashDistanceFromStart)
        : position(crashPosition), distanceFromStart(crashDistanceFromStart) {}
};

} // namespace Tarvo::Velorun
