/*
 * Works out the limit in one pass that keeps no state: it asks the register for up to three lethal
 * obstacles, drops those the car is not heading for or would pass beside, and turns the gap to the
 * first one left into a speed. Direction is judged in the road's own frame at each obstacle, so a
 * bend in the road does not count as steering away.
 */
#include "src/cars/LethalObstacleSpeedLimit.h"

#include "src/cars/AIParameters.h"
#include "src/cars/CarActor.h"
#include "src/core/The.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"
#include "src/track/RoadSlice.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Tarvo::Velorun {

std::optional<float> LethalObstacleSpeedLimit::For(const CarActor& car) {
    const AIParameters& parameters = The::AIParameters();
    std::array<ObstacleBounds*, 3> ahead{};
    const int count = The::RaceTrackObstaclesRegister().GetNextObstaclesInFrontOfObjectNonAlloc(
        car.DistanceFromStart(), parameters.DistanceToObstacleForSpeedClampingRange.max, ahead, EObstaclesRequestFlags::Lethal);
    if (count <= 0 || !car.Rigidbody()) return std::nullopt;
    const float halfWidth = car.CarBounds().extents.x;
    const float edges[] = {car.LateralOffset(), car.LateralOffset() - halfWidth, car.LateralOffset() + halfWidth};
    const Engine::Vector3 velocity = car.Rigidbody()->velocity();
    for (int i = 0; i < count; ++i) {
        ObstacleBounds* obstacle = ahead[static_cast<size_t>(i)];
        const RoadSlice& slice = obstacle->RoadSliceAtObstaclePosition();
        // Undoing the slice's rotation makes forward mean along the road; the vertical part is
        // then dropped so that it cannot widen the angle.
        Engine::Vector3 local = Engine::Quaternion::Inverse(slice.Rotation()) * velocity;
        local.y = 0.0f;
        // A car at rest heads nowhere; it counts as heading along the road.
        const float heading = local.sqrMagnitude() > 1e-6f ? Engine::Vector3::Angle(Engine::Vector3::forward(), local) : 0.0f;
        if (heading >= parameters.MinVelocityVectorAngleDeviationToSkipSpeedClamping) continue;
        const float left = obstacle->LeftSideLateraloffset();
        const float right = obstacle->RightSideLateralOffset();
        // With the car at offset 1.0 and a half width of 0.9 the probes are 1.0, 0.1 and 1.9, so
        // an obstacle from 1.5 to 3.0 is met by the right side alone.
        if (std::none_of(std::begin(edges), std::end(edges), [&](float x) { return left <= x && x <= right; })) continue;
        // The gap becomes a share of the clamping range, the curve reshapes that share, and the
        // result picks a speed from the speed range.
        return parameters.MaxSpeedInKMPerHourByDistanceToObstacleRange.Lerp(parameters.MaxSpeedChangeOverDistanceToObstacleCurve.Evaluate(
            parameters.DistanceToObstacleForSpeedClampingRange.GetInverseLerpValue(obstacle->DistanceFromRaceTrackStart() - car.DistanceFromStart())));
    }
    return std::nullopt;
}

} // namespace Tarvo::Velorun
