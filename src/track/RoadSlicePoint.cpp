/*
 * Blends two surface points with t clamped to 0..1; the normal is turned spherically, while
 * position and lateral offset change linearly.
 */
#include "src/track/RoadSlicePoint.h"

#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

RoadSlicePoint RoadSlicePoint::Lerp(const RoadSlicePoint& a, const RoadSlicePoint& b, float t) {
    t = Engine::Mathf::Clamp01(t);
    return {Engine::Vector3::Lerp(a.position, b.position, t), Engine::Vector3::Slerp(a.normal, b.normal, t),
            a.lateralOffset + (b.lateralOffset - a.lateralOffset) * t};
}

} // namespace Tarvo::Velorun
