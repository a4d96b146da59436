#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Tarvo::Velorun {

// Camera poses for a view, one per screen aspect (width / height); the nearest aspect is used.
struct CameraByAspectSettings {
    struct Entry {
        float aspect = 0.5625f;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        float fieldOfView = 60.0f;
    };

    std::vector<Entry> entries;
};

} // namespace Tarvo::Velorun
