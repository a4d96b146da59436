#pragma once

#include "src/obstacles/ObstacleBounds.h"

namespace Tarvo::Velorun {

class CarActor;

// A car seen as an obstacle by the others: never lethal, and its distance is the car's own.
class CarObstacleBounds : public ObstacleBounds {
public:
    CarObstacleBounds();

    void SetCarActor(CarActor* actor) { carActor = actor; }
    CarActor* Car() const { return carActor; }
    float DistanceFromRaceTrackStart() override;

private:
    CarActor* carActor = nullptr;
};

} // namespace Tarvo::Velorun
