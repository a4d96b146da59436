#pragma once

#include "src/cars/CarHitEffectHandlerBase.h"

namespace Tarvo::Velorun {

class CarActor;

// Plays a scene effect when the watched car lands after being higher than minFallHeight above the road.
// A crash in between is not a landing.
class CarFallCollisionHandler : public CarHitEffectHandlerBase {
public:
    static constexpr float LandedHeight = 0.01f;

    CarActor* targetCar = nullptr;
    float minFallHeight = 0.5f;

    bool ReadyToFall() const { return readyToFall; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCarDead(CarActor* car);

    bool readyToFall = false;
};

} // namespace Tarvo::Velorun
