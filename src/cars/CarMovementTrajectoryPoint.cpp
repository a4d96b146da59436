/*
 * Blends two points by one shared fraction, so distance and lateral offset progress together and
 * the result never leaves the stretch between them.
 */
#include "src/cars/CarMovementTrajectoryPoint.h"

#include <algorithm>

namespace Tarvo::Velorun {

CarMovementTrajectoryPoint CarMovementTrajectoryPoint::Lerp(const CarMovementTrajectoryPoint& a, const CarMovementTrajectoryPoint& b,
                                                            float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Distances 10 and 20 at t 0.25 give 12.5.
    return {a.distanceFromStart + (b.distanceFromStart - a.distanceFromStart) * t,
            a.lateralOffset + (b.lateralOffset - a.lateralOffset) * t, a.isNearLethalObstacle || b.isNearLethalObstacle};
}

} // namespace Tarvo::Velorun
