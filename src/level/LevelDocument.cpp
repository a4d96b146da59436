/*
 * Turns the baked slices into run-time ones, in the same order, by handing each frame to its
 * cross-section. Each profile index must already be known to be in range.
 */
#include "src/level/LevelDocument.h"

namespace Tarvo::Velorun {

std::vector<RoadSlice> LevelDocument::MakeRoadSlices() const {
    std::vector<RoadSlice> slices;
    slices.reserve(roadSlices.size());
    for (const Slice& baked : roadSlices) {
        // Stored vectors are rounded: make the frame exactly unit and orthogonal again.
        const Engine::Vector3 forward = baked.forward.normalized();
        // Forward is kept and up gives way, losing any part that leans along it.
        const Engine::Vector3 up = Engine::Vector3::ProjectOnPlane(baked.up, forward).normalized();
        RoadSlice slice = profiles[static_cast<size_t>(baked.profile)].MakeSlice(baked.position, forward, up,
                                                                                  baked.distanceFromStart);
        slice.isCliff = baked.isCliff;
        slices.push_back(slice);
    }
    return slices;
}

} // namespace Tarvo::Velorun
