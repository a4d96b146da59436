/*
 * Turns obstacles into a list of points for a bot to steer through. Obstacles are fetched into
 * fixed buffers, each one either cuts the windows it overlaps or opens new ones at its sides, and
 * the windows are then walked in road order, grouped, and reduced to one choice per group. The
 * offset of each choice is the starting point for the next, so the order of the windows decides
 * the path. A last pass merges points that lie too close together. The working lists are shared by
 * all calls, and each step clears the ones it fills.
 */
#include "src/cars/ObstacleAvoidanceTrajectoryBuilder.h"

#include "src/cars/AIParameters.h"
#include "src/core/The.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/obstacles/RaceTrackObstaclesRegister.h"

#include "engine/math/Random.h"

#include <cmath>

namespace Tarvo::Velorun {
namespace {
using MovementWindow = ObstacleAvoidanceTrajectoryBuilder::MovementWindow;

// Working lists kept for the life of the program, with room for the busiest stretches of road.
struct Scratch {
    static constexpr size_t Room = 64;
    // Reserving here keeps normal planning free of allocations; a list that outgrows the room
    // still works but allocates once more. One slot is enough for the IDs, since only the car's
    // own is ever stored.
    Scratch() {
        for (auto* list : {&windows, &otherCarWindows, &pieces, &group, &candidates}) list->reserve(Room);
        ignoredIDs.reserve(1);
    }
    std::vector<MovementWindow> windows;
    std::vector<MovementWindow> otherCarWindows;
    std::vector<MovementWindow> pieces;
    std::vector<MovementWindow> group;
    std::vector<MovementWindow> candidates;
    std::vector<int> ignoredIDs;
};
// The lists are separate because their contents overlap in time: pieces is refilled while windows
// is being walked, and otherCarWindows is built while windows still holds the lethal lanes.
Scratch scratch;

bool StrictlyInside(float value, float front, float back) { return front < value && value < back; }

// Whether a later window belongs to the group started by first; nullopt once it lies wholly before it.
std::optional<bool> BelongsToGroup(const MovementWindow& first, const MovementWindow& window) {
    // The caller ends the group on nullopt and on false alike. The middle test catches a window
    // that encloses the first or equals it: for a first window of 10 to 20, one of 8 to 25 has
    // neither end strictly inside, yet 15 lies within it. A window of 20 to 30 only touches and
    // starts a new group.
    if (window.backPointDistanceFromStart < first.frontPointDistanceFromStart) return std::nullopt;
    const float front = first.frontPointDistanceFromStart;
    const float back = first.backPointDistanceFromStart;
    return StrictlyInside(window.frontPointDistanceFromStart, front, back) ||
           StrictlyInside(window.backPointDistanceFromStart, front, back) ||
           StrictlyInside((front + back) * 0.5f, window.frontPointDistanceFromStart, window.backPointDistanceFromStart);
}
} // namespace

// Centre and width are computed once here and do not follow later changes to the edges, so a
// changed lane has to be built as a new window.
MovementWindow::MovementWindow(float left, float right, float front, float back, bool nearLethalObstacle)
    : leftSideLateralOffset(left),
      rightSideLateralOffset(right),
      frontPointDistanceFromStart(front),
      backPointDistanceFromStart(back),
      isNearLethalObstacle(nearLethalObstacle),
      LateralOffsetCenter((left + right) * 0.5f),
      Width(right - left) {}

// Compares stretches along the road only; the lateral side is left to CutoutIntersectionWithArea.
// The centre must be the middle of front and back, as it alone detects an area that matches the
// window exactly or lies within it.
bool MovementWindow::IsIntersectsWithArea(float center, float front, float back) const {
    if (front > backPointDistanceFromStart) return false;
    return StrictlyInside(frontPointDistanceFromStart, front, back) || StrictlyInside(backPointDistanceFromStart, front, back) ||
           StrictlyInside(center, frontPointDistanceFromStart, backPointDistanceFromStart);
}

bool MovementWindow::IsIntersectsWithArea(const MovementWindow& other) const {
    return IsIntersectsWithArea((other.frontPointDistanceFromStart + other.backPointDistanceFromStart) * 0.5f,
                                other.frontPointDistanceFromStart, other.backPointDistanceFromStart);
}

bool MovementWindow::CutoutIntersectionWithArea(float left, float right, float front, float back,
                                                std::vector<MovementWindow>& windowsAfterCutout) {
    // The output list must not be the one that holds this window, because clearing it would
    // destroy the window before it is read.
    windowsAfterCutout.clear();
    // With no lateral overlap the window is handed back unchanged, and its stretch along the road
    // does not grow.
    if (left >= rightSideLateralOffset || right <= leftSideLateralOffset) {
        windowsAfterCutout.push_back(*this);
        return true;
    }
    // The obstacle covers the full width, so no piece is produced and the window itself is reset
    // to an empty one.
    if (left <= leftSideLateralOffset && right >= rightSideLateralOffset) {
        *this = MovementWindow();
        return false;
    }
    // The pieces span both the window and the obstacle, so the car holds its lane until it is past
    // both: a window of 10 to 20 cut by an obstacle of 15 to 25 gives pieces of 10 to 25.
    // Laterally, cutting -1 to 1 out of -4 to 4 leaves -4 to -1 and 1 to 4.
    const float piecesFront = std::min(frontPointDistanceFromStart, front);
    const float piecesBack = std::max(backPointDistanceFromStart, back);
    // An interval edge that meets the window's edge exactly still leaves the lane on the other side.
    if (left > leftSideLateralOffset)
        windowsAfterCutout.emplace_back(leftSideLateralOffset, left, piecesFront, piecesBack, isNearLethalObstacle);
    if (right < rightSideLateralOffset)
        windowsAfterCutout.emplace_back(right, rightSideLateralOffset, piecesFront, piecesBack, isNearLethalObstacle);
    return true;
}

bool ObstacleAvoidanceTrajectoryBuilder::BuildTrajectoryAroundObstacles(int carObstacleBoundsInstanceID, float carLateralOffset,
                                                                        float carDistanceFromStart, float carSpeed,
                                                                        const Engine::Bounds& carBounds,
                                                                        std::vector<CarMovementTrajectoryPoint>& trajectory) {
    trajectory.clear();
    const AIParameters& parameters = The::AIParameters();
    RaceTrackObstaclesRegister& obstaclesRegister = The::RaceTrackObstaclesRegister();
    const float t = parameters.CarSpeedRangeForObstacleDetectionDistance.GetInverseLerpValue(carSpeed);
    // The random part is drawn anew on each call, so the detection range can differ between two
    // calls at the same speed.
    const float detectionRange = parameters.ObstaclesDetectionDistanceRangeOverCarSpeed.Lerp(t) +
                                 Engine::Random::Shared().value() * parameters.ObstacleDetectionDistanceRandomOffsetRange.Lerp(t);
    const float halfLength = carBounds.extents.z;
    std::vector<int>& ignoreOwnBounds = scratch.ignoredIDs;
    // Keeps the car from finding its own bounds among the non-lethal obstacles and steering around
    // itself.
    ignoreOwnBounds.assign(1, carObstacleBoundsInstanceID);

    const int lethalCount = obstaclesRegister.GetNextObstaclesInFrontOfObjectNonAlloc(
        carDistanceFromStart, detectionRange, obstaclesInFrontBuffer, EObstaclesRequestFlags::Lethal);
    std::vector<MovementWindow>& windows = scratch.windows;
    if (lethalCount == 0) {
        // The search starts at the car's rear, and the added half length keeps its far end in
        // place: at 100 with a half length of 2 and a distance of 30 it covers 98 to 130.
        const int count = obstaclesRegister.GetNextObstaclesInFrontOfObjectNonAlloc(
            carDistanceFromStart - halfLength, parameters.OtherCarsDetectionDistance + halfLength, nonLethalObstaclesInFrontBuffer,
            EObstaclesRequestFlags::NonLethal, ignoreOwnBounds);
        if (count == 0) return false;
        BuildMovementWindowsFromObstaclesBuffer(nonLethalObstaclesInFrontBuffer, count, windows);
        if (windows.empty()) return false;
    } else {
        BuildMovementWindowsFromObstaclesBuffer(obstaclesInFrontBuffer, lethalCount, windows);
        if (windows.empty()) return false;
        const float firstLethalFront = windows.front().frontPointDistanceFromStart;
        const float ignoreDistance = parameters.DistanceFromLethalObstacleToIgnoreNonLethalObstacles;
        // Other cars matter only while the car's nose is further from the first lethal window than
        // the ignore distance; closer than that, the lethal lanes alone decide.
        if (firstLethalFront - (halfLength + carDistanceFromStart) > ignoreDistance) {
            // The search runs from the car's rear to the ignore distance before the lethal window.
            // For a car at 100, a half length of 2, a lethal front of 150 and an ignore distance
            // of 20, it starts at 98 and is 32 long, ending at 130.
            const int count = obstaclesRegister.GetNextObstaclesInFrontOfObjectNonAlloc(
                carDistanceFromStart - halfLength, firstLethalFront - ignoreDistance - carDistanceFromStart + halfLength,
                nonLethalObstaclesInFrontBuffer, EObstaclesRequestFlags::NonLethal, ignoreOwnBounds);
            if (count > 0) {
                std::vector<MovementWindow>& carWindows = scratch.otherCarWindows;
                BuildMovementWindowsFromObstaclesBuffer(nonLethalObstaclesInFrontBuffer, count, carWindows);
                for (size_t k = 0; k < carWindows.size(); ++k) {
                    // The first window that ends too close to the lethal one drops itself and
                    // those after it: with a front of 150 and an ignore distance of 20, one ending
                    // at 128 stays and one ending at 135 stops the loop.
                    if (firstLethalFront - carWindows[k].backPointDistanceFromStart < ignoreDistance) break;
                    // Inserting at k puts these windows before the lethal ones and keeps their own
                    // order, which the grouping relies on.
                    windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(k), carWindows[k]);
                }
            }
        }
    }
    BuildMovementTrajectoryFromWindows(windows, carLateralOffset, carBounds, trajectory);
    return true;
}

void ObstacleAvoidanceTrajectoryBuilder::BuildMovementWindowsFromObstaclesBuffer(std::span<ObstacleBounds* const> buffer, int count,
                                                                                 std::vector<MovementWindow>& windows) {
    windows.clear();
    std::vector<MovementWindow>& pieces = scratch.pieces;
    for (int i = 0; i < count && i < static_cast<int>(buffer.size()); ++i) {
        ObstacleBounds* obstacle = buffer[static_cast<size_t>(i)];
        const float distance = obstacle->DistanceFromRaceTrackStart();
        const float roadHalfWidth = obstacle->RoadSliceAtObstaclePosition().width * 0.5f;
        const float left = obstacle->LeftSideLateraloffset();
        const float right = obstacle->RightSideLateralOffset();
        const float extent = obstacle->ExtentAlongRoad();
        const float front = distance - extent;
        const float back = distance + extent;

        bool intersected = false;
        for (size_t w = 0; w < windows.size();) {
            if (!windows[w].IsIntersectsWithArea(distance, front, back)) {
                ++w;
                continue;
            }
            intersected = true;
            // The return value is not needed: when nothing is left, pieces is empty and the erase
            // below simply removes the window.
            windows[w].CutoutIntersectionWithArea(left, right, front, back, pieces);
            windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(w));
            windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(w), pieces.begin(), pieces.end());
            // Steps over the new pieces so that the same obstacle does not cut them again; with no
            // pieces, w already points at the next window.
            w += pieces.size();
        }
        // An obstacle that overlapped a window adds none of its own, since the lanes beside it are
        // what the cut left over. New ones would reopen space that an earlier obstacle blocks.
        if (intersected) continue;
        // Offsets run from minus to plus half the road width. On a half width of 4, an obstacle
        // from -3.7 to 1 leaves 0.3 on the left, below the minimum, and a lane 3 wide on the
        // right.
        if (left - (-roadHalfWidth) >= MovementWindowMinWidthRequired)
            windows.emplace_back(-roadHalfWidth, left, front, back, obstacle->IsLethal());
        if (roadHalfWidth - right >= MovementWindowMinWidthRequired)
            windows.emplace_back(right, roadHalfWidth, front, back, obstacle->IsLethal());
    }
}

void ObstacleAvoidanceTrajectoryBuilder::BuildMovementTrajectoryFromWindows(const std::vector<MovementWindow>& windows,
                                                                            float carLateralOffset, const Engine::Bounds& carBounds,
                                                                            std::vector<CarMovementTrajectoryPoint>& points) {
    const float carWidth = carBounds.size().x;
    points.clear();
    std::vector<MovementWindow>& group = scratch.group;
    std::vector<MovementWindow>& candidates = scratch.candidates;
    float lateralOffset = carLateralOffset;
    for (size_t next = 0; next < windows.size();) {
        group.assign(1, windows[next]);
        candidates.clear();
        if (carWidth <= windows[next].Width) candidates.push_back(windows[next]);
        // Each window is compared with the group's first, not with its predecessor. On a break,
        // next stays on the window that opens the following group, which is why the outer loop has
        // no step of its own.
        for (++next; next < windows.size(); ++next) {
            const std::optional<bool> belongs = BelongsToGroup(group.front(), windows[next]);
            if (!belongs || !*belongs) break;
            group.push_back(windows[next]);
            if (carWidth <= windows[next].Width) candidates.push_back(windows[next]);
        }
        // A single lane wide enough is taken however far away it is. If none is wide enough, the
        // choice falls back to the whole group, so each group still yields two points.
        const MovementWindow chosen = candidates.size() == 1 ? candidates.front()
                                      : candidates.empty()  ? SelectMovementWindowFromGroup(group, lateralOffset)
                                                            : SelectMovementWindowFromGroup(candidates, lateralOffset);
        // A window from 10 to 20 gives points at 9 and 21, both on its centre line, so the car is
        // in the lane before the obstacle begins and leaves it after the end.
        points.push_back({chosen.frontPointDistanceFromStart - AdditionalFrontAndBackSpacingForTrajectoryPoints,
                          chosen.LateralOffsetCenter, chosen.isNearLethalObstacle});
        points.push_back({chosen.backPointDistanceFromStart + AdditionalFrontAndBackSpacingForTrajectoryPoints,
                          chosen.LateralOffsetCenter, chosen.isNearLethalObstacle});
        lateralOffset = chosen.LateralOffsetCenter;
    }
    SmoothMovementTrajectory(points);
}

MovementWindow ObstacleAvoidanceTrajectoryBuilder::SelectMovementWindowFromGroup(const std::vector<MovementWindow>& group,
                                                                                 float currentPointLateralOffset) {
    const MovementWindow* best = nullptr;
    float bestEdgeDistance = 0.0f;
    for (const MovementWindow& window : group) {
        // A lane that already holds the current offset wins at once. Otherwise the nearest edge
        // decides, and the earlier window wins a tie: from 0, a lane of -4 to -1 is 1 away and
        // beats one of 2 to 4.
        if (window.leftSideLateralOffset <= currentPointLateralOffset && currentPointLateralOffset <= window.rightSideLateralOffset)
            return window;
        const float edgeDistance = std::min(std::abs(currentPointLateralOffset - window.leftSideLateralOffset),
                                            std::abs(currentPointLateralOffset - window.rightSideLateralOffset));
        if (!best || edgeDistance < bestEdgeDistance) {
            best = &window;
            bestEdgeDistance = edgeDistance;
        }
    }
    return best ? *best : MovementWindow();
}

void ObstacleAvoidanceTrajectoryBuilder::SmoothMovementTrajectory(std::vector<CarMovementTrajectoryPoint>& points) {
    // Each round merges one pair and searches again from the start, because the merged point has
    // new gaps to both neighbours. The list shrinks by one every time, so the loop ends; points at
    // 21 and 22 merge, while 9 and 21 stay apart.
    while (points.size() >= 2) {
        size_t k = 0;
        for (; k + 1 < points.size(); ++k) {
            const float gap = points[k + 1].distanceFromStart - points[k].distanceFromStart;
            // A point behind its predecessor has a negative gap and merges too.
            if (gap <= MinDistanceByZBetweenTrajectoryPointForMerge) break;
        }
        if (k + 1 >= points.size()) return;
        points[k + 1] = CarMovementTrajectoryPoint::Lerp(points[k], points[k + 1], 0.5f);
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

} // namespace Tarvo::Velorun
