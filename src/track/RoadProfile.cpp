/*
 * Builds cross-section shapes from left to right in local coordinates and places them in the
 * world. Flat and Pipe make the shape, MakeSlice maps it through the right and up axes.
 */
#include "src/track/RoadProfile.h"

#include <cmath>

namespace Tarvo::Velorun {

using Engine::Vector3;

RoadProfile RoadProfile::Flat(float width) {
    RoadProfile profile;
    profile.width = width;
    for (int i = 0; i < RoadSlice::PointsCount; ++i) {
        // Width 12 gives -6, -4, -2, 0, 2, 4, 6.
        const float x = width * (static_cast<float>(i) / (RoadSlice::PointsCount - 1) - 0.5f);
        profile.points[static_cast<size_t>(i)] = {x, x, 0.0f, 0.0f, 1.0f};
    }
    return profile;
}

RoadProfile RoadProfile::Pipe(float width, float radius) {
    RoadProfile profile;
    profile.width = width;
    // The cap keeps asin from returning NaN when the width exceeds the diameter; the arc is then a
    // half circle.
    const float halfAngle = std::asin(std::fmin(1.0f, width * 0.5f / radius));
    for (int i = 0; i < RoadSlice::PointsCount; ++i) {
        const float angle = halfAngle * (2.0f * static_cast<float>(i) / (RoadSlice::PointsCount - 1) - 1.0f);
        const float x = radius * std::sin(angle);
        // The normal points at the arc's centre: for width 20 and radius 10 the left edge is (-10,
        // 10) with normal (1, 0).
        profile.points[static_cast<size_t>(i)] = {x, x, radius * (1.0f - std::cos(angle)), -std::sin(angle),
                                                  std::cos(angle)};
    }
    return profile;
}

RoadSlice RoadProfile::MakeSlice(Vector3 position, Vector3 forward, Vector3 up, float distanceFromStart) const {
    RoadSlice slice;
    slice.forward = forward;
    slice.right = Vector3::Cross(up, forward);
    slice.width = width;
    slice.distanceFromStart = distanceFromStart;
    slice.centerPoint = {position, up, 0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        slice.points[i] = {position + slice.right * p.x + up * p.y, slice.right * p.normalX + up * p.normalY,
                           p.lateralOffset};
    }
    // Must run last, as it reads the fields set above.
    slice.CalculateRotationAndTRSMatrices();
    return slice;
}

} // namespace Tarvo::Velorun
