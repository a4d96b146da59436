/*
 * Turns each slice into a row of vertices and joins neighbouring rows with triangles; the overload
 * without a range passes on the whole list.
 */
#include "src/track/RoadMeshBuilder.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace Tarvo::Velorun {

std::shared_ptr<Engine::Mesh> RoadMeshBuilder::BuildRoadSurfaceMesh(const std::vector<RoadSlice>& slices) {
    return BuildRoadSurfaceMesh(slices, 0, slices.size());
}

std::shared_ptr<Engine::Mesh> RoadMeshBuilder::BuildRoadSurfaceMesh(const std::vector<RoadSlice>& allSlices, size_t first,
                                                                    size_t count) {
    // Clamped first, so that the subtraction below cannot wrap: with 10 slices, first 8 and count
    // 5 give 2 slices.
    first = std::min(first, allSlices.size());
    const std::span<const RoadSlice> slices(allSlices.data() + first, std::min(count, allSlices.size() - first));
    auto mesh = std::make_shared<Engine::Mesh>();
    constexpr uint32_t across = RoadSlice::PointsCount;
    mesh->vertices.reserve(slices.size() * across);
    mesh->normals.reserve(slices.size() * across);
    mesh->uv.reserve(slices.size() * across);
    for (const RoadSlice& slice : slices) {
        for (uint32_t i = 0; i < across; ++i) {
            const RoadSlicePoint& point = slice.points[i];
            mesh->vertices.push_back(point.position);
            mesh->normals.push_back(point.normal);
            // v counts road widths, which keeps the texture's proportions: distance 20 on a road
            // 10 wide is v = 2.
            mesh->uv.push_back({static_cast<float>(i) / (across - 1), slice.distanceFromStart / slice.width});
        }
    }
    // Written as s + 1 because size() - 1 would wrap on an empty span. The first quad uses
    // vertices 0, 7, 1 and 1, 7, 8.
    for (uint32_t s = 0; s + 1 < slices.size(); ++s) {
        const uint32_t row = s * across;
        const uint32_t next = row + across;
        for (uint32_t i = 0; i + 1 < across; ++i) {
            // Clockwise seen from above in the left-handed frame: left-near, left-far, right-near.
            mesh->triangles.insert(mesh->triangles.end(), {row + i, next + i, row + i + 1});
            mesh->triangles.insert(mesh->triangles.end(), {row + i + 1, next + i, next + i + 1});
        }
    }
    return mesh;
}

} // namespace Tarvo::Velorun
