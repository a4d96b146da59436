#pragma once

#include "src/cars/CarMovementTrajectoryPoint.h"

#include "engine/math/Bounds.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Tarvo::Velorun {

class ObstacleBounds;

// Plans a bot's way through the obstacles ahead: free lanes beside obstacles become movement windows,
// windows at the same stretch of road form a group, one window per group is chosen, and two points per
// chosen window (just before and just after it) make the trajectory. Lethal obstacles come first.
// Shares two static buffers, so it must not run concurrently.
class ObstacleAvoidanceTrajectoryBuilder {
public:
    static constexpr float MovementWindowMinWidthRequired = 0.5f;
    static constexpr float AdditionalFrontAndBackSpacingForTrajectoryPoints = 1.0f;
    static constexpr float MinDistanceByZBetweenTrajectoryPointForMerge = 2.0f;
    static constexpr int LethalObstaclesBufferSize = 10;
    static constexpr int NonLethalObstaclesBufferSize = 5;

    // A free lane in road coordinates: a lateral interval times a stretch along the road.
    struct MovementWindow {
        float leftSideLateralOffset = 0.0f;
        float rightSideLateralOffset = 0.0f;
        float frontPointDistanceFromStart = 0.0f;
        float backPointDistanceFromStart = 0.0f;
        bool isNearLethalObstacle = false;
        float LateralOffsetCenter = 0.0f;
        float Width = 0.0f;

        MovementWindow() = default;
        MovementWindow(float left, float right, float front, float back, bool nearLethalObstacle);

        bool IsIntersectsWithArea(float center, float front, float back) const;
        bool IsIntersectsWithArea(const MovementWindow& other) const;
        // Removes the lateral interval [left, right] spanning [front, back]. False when nothing of the
        // window is left; otherwise the remaining pieces.
        bool CutoutIntersectionWithArea(float left, float right, float front, float back,
                                        std::vector<MovementWindow>& windowsAfterCutout);
    };

    // Empty when there is nothing to avoid. carSpeed is in km/h; carBounds is the car's local box.
    static std::optional<std::vector<CarMovementTrajectoryPoint>> BuildTrajectoryAroundObstacles(
        int carObstacleBoundsInstanceID, float carLateralOffset, float carDistanceFromStart, float carSpeed,
        const Engine::Bounds& carBounds);
    static std::vector<MovementWindow> BuildMovementWindowsFromObstaclesBuffer(std::span<ObstacleBounds* const> buffer, int count);
    static std::vector<CarMovementTrajectoryPoint> BuildMovementTrajectoryFromWindows(const std::vector<MovementWindow>& windows,
                                                                                      float carLateralOffset,
                                                                                      const Engine::Bounds& carBounds);
    static MovementWindow SelectMovementWindowFromGroup(const std::vector<MovementWindow>& group, float currentPointLateralOffset);
    static void SmoothMovementTrajectory(std::vector<CarMovementTrajectoryPoint>& points);

private:
    static inline std::array<ObstacleBounds*, LethalObstaclesBufferSize> obstaclesInFrontBuffer{};
    static inline std::array<ObstacleBounds*, NonLethalObstaclesBufferSize> nonLethalObstaclesInFrontBuffer{};
};

} // namespace Tarvo::Velorun
