#pragma once

#include "src/core/FloatRange.h"
#include "src/track/ERoadSurfaceDetectionMethodType.h"
#include "src/track/ERoadType.h"

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Tarvo::Velorun {

// Authoring options of a road section, from which slices are baked; nothing reads it while racing.
// Our sections are laid out by the track generator, so the spline itself is not kept.
class RoadSectionConfig : public Engine::Behaviour {
public:
    bool autoConfigure = true;
    ERoadType roadType = ERoadType::RoadMesh;
    ERoadSurfaceDetectionMethodType roadSurfaceDetetectionMethodType = ERoadSurfaceDetectionMethodType::Automatic;
    float width = 1.0f;
    FloatRange clipRange{0.0f, 1.0f};
    bool applyRaycastStartPointOffset = false;
    float raycastStartPointOffsetX = 0.0f;
    float raycastStartPointOffsetY = 0.0f;
    bool mirrorMissingPoints = false;
    bool useRaycastsInOnlySplineMode = false;
    float raycastMaxDistanceInOnlySplineMode = 10.0f;
    std::shared_ptr<Engine::Mesh> roadMesh;
};

} // namespace Tarvo::Velorun
