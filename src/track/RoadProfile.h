#pragma once

#include "src/track/RoadSlice.h"

#include <array>

namespace Tarvo::Velorun {

// A cross-section shape in a slice's own frame (x right, y up), shared by many slices of a road.
struct RoadProfile {
    struct Point {
        float lateralOffset = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        float normalX = 0.0f;
        float normalY = 1.0f;
    };

    float width = 0.0f;
    std::array<Point, RoadSlice::PointsCount> points{};

    static RoadProfile Flat(float width);
    // Seven points on an arc of the given radius, the middle one lowest.
    static RoadProfile Pipe(float width, float radius);

    // A slice at a position with this shape; right = up x forward. Derived fields are computed.
    RoadSlice MakeSlice(Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 up,
                        float distanceFromStart) const;
};

} // namespace Tarvo::Velorun
