#pragma once

namespace Tarvo::Velorun {

// A place on the road a bot steers through: distance from the start and lateral offset.
struct CarMovementTrajectoryPoint {
    float distanceFromStart = 0.0f;
    float lateralOffset = 0.0f;
    bool isNearLethalObstacle = false;

    // t is clamped to [0, 1]; the point is near a lethal obstacle if either end is.
    static CarMovementTrajectoryPoint Lerp(const CarMovementTrajectoryPoint& a, const CarMovementTrajectoryPoint& b, float t);
};

} // namespace Tarvo::Velorun
