/*
 * Builds the mesh of a range of road slices and compares it, vertex by vertex, with the mesh of
 * the whole road.
 */
#include "src/track/RoadMeshBuilder.h"

#include "tests/src/track/RoadFixtures.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::RoadMeshBuilder;
using Tarvo::Velorun::RoadSlice;

// A piece of the road keeps the whole road's vertices for its slices and is clipped at the road's end.
TEST(RoadMeshBuilder, PieceCoversItsSlicesClippedToTheRoad) {
    const auto slices = TestSupport::StraightSlices(10, 2.0f, Tarvo::Velorun::RoadProfile::Flat(8.0f));
    const auto whole = RoadMeshBuilder::BuildRoadSurfaceMesh(*slices);
    struct Case {
        size_t first, count, expectedSlices;
    };
    // Asking for 5 slices from index 8 leaves 2 of the 10; starting at 12 leaves none and still
    // yields a mesh object, only an empty one.
    for (const Case& c : {Case{0, 10, 10}, Case{3, 4, 4}, Case{8, 5, 2}, Case{12, 3, 0}}) {
        const auto piece = RoadMeshBuilder::BuildRoadSurfaceMesh(*slices, c.first, c.count);
        ASSERT_EQ(piece->vertices.size(), c.expectedSlices * RoadSlice::PointsCount) << c.first;
        // The guard keeps 0 - 1 from wrapping around in size_t.
        const size_t quads = c.expectedSlices > 0 ? c.expectedSlices - 1 : 0;
        EXPECT_EQ(piece->triangles.size(), quads * (RoadSlice::PointsCount - 1) * 6) << c.first;
        for (size_t v = 0; v < piece->vertices.size(); ++v)
            EXPECT_EQ(piece->vertices[v], whole->vertices[c.first * RoadSlice::PointsCount + v]) << c.first;
    }
}

} // namespace
