#pragma once

#include "src/core/CameraParameters.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Tarvo::Velorun {

// Camera poses for a view, one per screen aspect (width / height). Between two entries the pose is
// interpolated; beyond the narrowest or widest entry that entry's pose is used.
struct CameraByAspectSettings {
    static constexpr float Aspect_9x16 = 0.5625f;
    static constexpr float Aspect_9x19 = 0.47368422f;

    struct Entry {
        float aspect = Aspect_9x16;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        float fieldOfView = 60.0f;
    };

    std::vector<Entry> entries;

    // The pose type of the camera animator, not the tuning asset of the same name. By the main camera's aspect (the screen's when there is no main camera); default pose without entries.
    Tarvo::CameraParameters GetCameraParametersByCurrentAspect() const;
    Tarvo::CameraParameters GetCameraParametersByAspect(float aspect) const;
};

} // namespace Tarvo::Velorun
