/*
 * Holds a list of directed markers with the state of a walk along it: distance moved, current
 * position, the indices of two markers and a completion flag. GetPathLength only returns the
 * stored pathLength, so it reads 0 until a length has been stored.
 */
#pragma once

#include "src/track/DirectedPoint.h"

#include <vector>

namespace Tarvo::Velorun {

// Walks a marker path by distance: position linear, orientation spherical between markers.
class MovementByDirectedPath {
public:
    std::vector<DirectedPoint> pathPoints;
    std::vector<float> cachedDistancesBetweenPoints;
    Engine::Vector3 currentPositionOnPath;
    float totalDistanceMoved = 0.0f;
    int currentPointIndex = 0;
    // Starting at 0 and 1, the indices name the first two markers.
    int nextPointIndex = 1;
    float pathLength = 0.0f;
    bool PathIsCompleted = false;

    MovementByDirectedPath() = default;
    explicit MovementByDirectedPath(std::vector<DirectedPoint> points);

    float NormalizedDistanceTraveled() const;
    float GetPathLength() const { return pathLength; }

    void SetPoints(std::vector<DirectedPoint> points);
    void CalculatePathLength();
    void Reset();
    DirectedPoint Move(float byDistance);
    DirectedPoint CalculateNextPoint(float distanceMoved);
    DirectedPoint Lerp(float t) const;
};

} // namespace Tarvo::Velorun
