#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarvo::Velorun {

// A camera pose relative to a target: an offset in the target's local space and a pitch.
struct CameraOffsetData {
    Engine::Vector3 offset;
    float xAngle = 0.0f;

    Engine::Vector3 CameraOffset() const { return offset; }
    Engine::Quaternion Rotation() const { return Engine::Quaternion::Euler(xAngle, 0.0f, 0.0f); }
    static CameraOffsetData Lerp(const CameraOffsetData& a, const CameraOffsetData& b, float t);

    template <class F>
    void DescribeFields(F& f) {
        f("offset", offset);
        f("xAngle", xAngle);
    }
};

} // namespace Tarvo::Velorun
