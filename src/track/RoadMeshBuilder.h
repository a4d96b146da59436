#pragma once

#include "src/track/RoadSlice.h"

#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Tarvo::Velorun {

// The road surface as a triangle mesh through the slice points: the same surface the road map
// describes, so the render mesh, the road collider and projections agree.
class RoadMeshBuilder {
public:
    // Seven vertices per slice (the slice points, their normals), two triangles per quad, faces up.
    static std::shared_ptr<Engine::Mesh> BuildRoadSurfaceMesh(const std::vector<RoadSlice>& slices);
    // The surface through slices [first, first + count), clipped to the road.
    static std::shared_ptr<Engine::Mesh> BuildRoadSurfaceMesh(const std::vector<RoadSlice>& slices, size_t first, size_t count);
};

} // namespace Tarvo::Velorun
