#pragma once

#include "src/cars/CarActor.h"

namespace CarTests {

// A car that only stands at a set distance along the road, for tests that need other cars around.
class StubCarActor : public Tarvo::Velorun::CarActor {
public:
    float standingDistance = 0.0f;

    float DistanceFromStart() const override { return standingDistance; }
    float RespawnDelayOnCollisionWithObstacle() const override { return 0.0f; }
    float TargetPositionLateralOffsetChangeSmoothingTime() const override { return 0.1f; }
    float TargetPositionLateralOffsetChangeSmoothingMaxSpeed() const override { return 10.0f; }
};

} // namespace CarTests
