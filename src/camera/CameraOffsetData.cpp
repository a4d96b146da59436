/*
 * Mixes offset and pitch linearly; the pitch is a plain number, so 350 to 10 passes 180, not 0.
 */
#include "src/camera/CameraOffsetData.h"

#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

CameraOffsetData CameraOffsetData::Lerp(const CameraOffsetData& a, const CameraOffsetData& b, float t) {
    return {Engine::Vector3::Lerp(a.offset, b.offset, t), Engine::Mathf::Lerp(a.xAngle, b.xAngle, t)};
}

} // namespace Tarvo::Velorun
