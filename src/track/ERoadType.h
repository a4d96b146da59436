/*
 * Tells a road with a mesh from a bare spline.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ERoadType : int { RoadMesh = 0, OnlySpline = 1 };

} // namespace Tarvo::Velorun
