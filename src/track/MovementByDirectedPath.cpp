/*
 * Walks a position along a chain of directed points by distance and blends orientation between
 * neighbours. SetPoints measures the segments and resets progress; Move carries its state from
 * call to call, while Lerp samples the path by fraction and changes nothing. Both rely on the
 * cached segment lengths, so new points have to come in through SetPoints.
 */
#include "src/track/MovementByDirectedPath.h"

#include "engine/math/Mathf.h"

#include <cstddef>

namespace Tarvo::Velorun {

using Engine::Vector3;

MovementByDirectedPath::MovementByDirectedPath(std::vector<DirectedPoint> points) { SetPoints(std::move(points)); }

float MovementByDirectedPath::NormalizedDistanceTraveled() const {
    // totalDistanceMoved keeps growing past the end, hence the clamp; a path without length
    // reports 0.
    return pathLength > 0.0f ? Engine::Mathf::Clamp01(totalDistanceMoved / pathLength) : 0.0f;
}

void MovementByDirectedPath::SetPoints(std::vector<DirectedPoint> points) {
    pathPoints = std::move(points);
    CalculatePathLength();
}

void MovementByDirectedPath::CalculatePathLength() {
    cachedDistancesBetweenPoints.clear();
    pathLength = 0.0f;
    for (std::size_t i = 0; i + 1 < pathPoints.size(); ++i) {
        const float length = Vector3::Distance(pathPoints[i].position, pathPoints[i + 1].position);
        cachedDistancesBetweenPoints.push_back(length);
        pathLength += length;
    }
    currentPointIndex = 0;
    Reset();
}

void MovementByDirectedPath::Reset() {
    totalDistanceMoved = 0.0f;
    currentPositionOnPath = pathPoints.empty() ? Vector3::zero() : pathPoints.front().position;
    nextPointIndex = 1;
    PathIsCompleted = false;
}

DirectedPoint MovementByDirectedPath::Move(float byDistance) {
    totalDistanceMoved += byDistance;
    return CalculateNextPoint(byDistance);
}

DirectedPoint MovementByDirectedPath::CalculateNextPoint(float distanceMoved) {
    const int lastIndex = static_cast<int>(pathPoints.size()) - 1;
    // Fewer than two points make no segment, and the code below indexes the second point.
    if (lastIndex < 1) return pathPoints.empty() ? DirectedPoint{} : pathPoints.front();
    if (PathIsCompleted) return pathPoints.back();
    // With points at x = 0, 3 and 7, Move(5) from the start spends 3 to reach the second point,
    // keeps 2 and returns the point 2 / 4 = 0.5 along the second segment.
    while (true) {
        const DirectedPoint& next = pathPoints[static_cast<std::size_t>(nextPointIndex)];
        const float toNext = Vector3::Distance(currentPositionOnPath, next.position);
        if (distanceMoved <= toNext) {
            currentPositionOnPath = Vector3::MoveTowards(currentPositionOnPath, next.position, distanceMoved);
            const DirectedPoint& current = pathPoints[static_cast<std::size_t>(currentPointIndex)];
            const float segment = cachedDistancesBetweenPoints[static_cast<std::size_t>(currentPointIndex)];
            const float travelled = Vector3::Distance(current.position, currentPositionOnPath);
            return DirectedPoint::Lerp(current, next, segment > 0.0f ? travelled / segment : 1.0f);
        }
        // Completion takes a move beyond the last point: landing exactly on it returns from the
        // branch above with PathIsCompleted still false.
        if (nextPointIndex == lastIndex) {
            currentPointIndex = lastIndex;
            PathIsCompleted = true;
            return pathPoints.back();
        }
        currentPositionOnPath = next.position;
        ++currentPointIndex;
        ++nextPointIndex;
        distanceMoved -= toNext;
    }
}

DirectedPoint MovementByDirectedPath::Lerp(float t) const {
    if (pathPoints.empty()) return {};
    // With points at x = 0, 3 and 7, t = 0.5 gives s = 3.5; the first segment takes 3, and 0.5 / 4
    // = 0.125 of the second remains.
    float s = Engine::Mathf::Clamp01(t) * pathLength;
    for (std::size_t i = 0; i < cachedDistancesBetweenPoints.size(); ++i) {
        const float length = cachedDistancesBetweenPoints[i];
        if (s <= length) return DirectedPoint::Lerp(pathPoints[i], pathPoints[i + 1], length > 0.0f ? s / length : 1.0f);
        s -= length;
    }
    // Reached by a path of one point, or when rounding leaves s just above the last length.
    return pathPoints.back();
}

} // namespace Tarvo::Velorun
