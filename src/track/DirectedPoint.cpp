/*
 * Blends two directed points, position linearly and rotation spherically, with t clamped so the
 * result never overshoots either end.
 */
#include "src/track/DirectedPoint.h"

#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

DirectedPoint DirectedPoint::Lerp(const DirectedPoint& a, const DirectedPoint& b, float t) {
    t = Engine::Mathf::Clamp01(t);
    return {Engine::Vector3::Lerp(a.position, b.position, t), Engine::Quaternion::Slerp(a.rotation, b.rotation, t)};
}

} // namespace Tarvo::Velorun
