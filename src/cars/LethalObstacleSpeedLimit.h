#pragma once

#include <optional>

namespace Tarvo::Velorun {

class CarActor;

// How fast a car may go with a lethal obstacle in its path: the nearest one ahead, within the clamping range
// of the AI parameters, that the car's middle or either side would hit while it heads along the road.
// Nothing when the way is clear. Bots brake above it; the autopilot lifts its finger.
class LethalObstacleSpeedLimit {
public:
    static std::optional<float> For(const CarActor& car);
};

} // namespace Tarvo::Velorun
