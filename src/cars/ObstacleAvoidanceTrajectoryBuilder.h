#pragma once

#include "src/cars/CarMovementTrajectoryPoint.h"

#include "engine/math/Bounds.h"

#include <array>
#include <span>
#include <vector>

namespace Tarvo::Velorun {

class ObstacleBounds;

// Plans a bot's way through the obstacles ahead: free lanes beside obstacles become movement windows,
// windows at the same stretch of road form a group, one window per group is chosen, and two points per
// chosen window (just before and just after it) make the trajectory. Lethal obstacles come first.
// Shares static buffers, so it must not run concurrently.
class ObstacleAvoidanceTrajectoryBuilder {
public:
    static constexpr float MovementWindowMinWidthRequired = 0.5f;
    static constexpr float AdditionalFrontAndBackSpacingForTrajectoryPoints = 1.0f;
    static constexpr float MinDistanceByZBetweenTrajectoryPointForMerge = 2.0f;
    static constexpr int LethalObstaclesBufferSize = 10;
    static constexpr int NonLethalObstaclesBufferSize = 5;
    // Room a planner reserves for its trajectory up front, so replanning never grows it.
    static constexpr size_t TrajectoryPointsReserved = 64;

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

    // Fills trajectory (cleared first); false, with it left empty, when there is nothing to avoid. carSpeed
    // is in km/h; carBounds is the car's local box. Results go into the caller's list and the working lists
    // are kept between calls: bots replan every few frames and must not allocate for it.
    static bool BuildTrajectoryAroundObstacles(int carObstacleBoundsInstanceID, float carLateralOffset, float carDistanceFromStart,
                                               float carSpeed, const Engine::Bounds& carBounds,
                                               std::vector<CarMovementTrajectoryPoint>& trajectory);
    // Fills windows (cleared first).
    static void BuildMovementWindowsFromObstaclesBuffer(std::span<ObstacleBounds* const> buffer, int count,
                                                        std::vector<MovementWindow>& windows);
    // Fills points (cleared first).
    static void BuildMovementTrajectoryFromWindows(const std::vector<MovementWindow>& windows, float carLateralOffset,
                                                   const Engine::Bounds& carBounds, std::vector<CarMovementTrajectoryPoint>& points);
    static MovementWindow SelectMovementWindowFromGroup(const std::vector<MovementWindow>& group, float currentPointLateralOffset);
    static void SmoothMovementTrajectory(std::vector<CarMovementTrajectoryPoint>& points);

private:
    static inline std::array<ObstacleBounds*, LethalObstaclesBufferSize> obstaclesInFrontBuffer{};
    static inline std::array<ObstacleBounds*, NonLethalObstaclesBufferSize> nonLethalObstaclesInFrontBuffer{};
};

} // namespace Tarvo::Velorun
