#pragma once

#include "src/cars/CarHitEffectHandlerBase.h"

#include <limits>

namespace Tarvo::Velorun {

class CarActor;
struct CarCrashData;

// Plays a scene effect when the watched car (or, with playerOnly, the player's car) hits an obstacle.
// Hits closer together than triggerThreshold seconds count once.
class CarObstacleCollisionHandler : public CarHitEffectHandlerBase {
public:
    bool playerOnly = false;
    CarActor* targetCar = nullptr;
    float triggerThreshold = 0.1f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCarCollidedWithObstacle(CarActor* car, const CarCrashData& crash);

    float lastTriggerTime = -std::numeric_limits<float>::infinity();
};

} // namespace Tarvo::Velorun
