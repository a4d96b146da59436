#include "src/track/RoadSlice.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

void RoadSlice::CalculateRotationAndTRSMatrices() {
    m_Rotation = Quaternion::LookRotation(forward, centerPoint.normal);
    m_TRSMatrix = Matrix4x4::TRS(centerPoint.position, m_Rotation, Vector3::one());
    // A rigid transform: the inverse is the transposed rotation after the reversed translation.
    m_TRSMatrixInverse =
        Matrix4x4::Rotate(Quaternion::Inverse(m_Rotation)) * Matrix4x4::Translate(-centerPoint.position);
    const float leftY = m_TRSMatrixInverse.MultiplyPoint3x4(points[0].position).y;
    const float middleY = m_TRSMatrixInverse.MultiplyPoint3x4(points[MiddlePointIndex].position).y;
    m_Height = std::fabs(leftY - middleY);
}

RoadSlicePoint RoadSlice::GetRoadSlicePointByLateralOffset(float lateralOffset) const {
    const float offset = Engine::Mathf::Clamp(lateralOffset, -width * 0.5f, width * 0.5f);
    for (int i = 1; i < PointsCount; ++i) {
        const RoadSlicePoint& next = points[static_cast<size_t>(i)];
        if (offset <= next.lateralOffset) {
            const RoadSlicePoint& previous = points[static_cast<size_t>(i - 1)];
            return RoadSlicePoint::Lerp(previous, next,
                                        (offset - previous.lateralOffset) /
                                            (next.lateralOffset - previous.lateralOffset));
        }
    }
    return points.back();
}

RoadSlice RoadSlice::Copy() const {
    RoadSlice copy = *this;
    copy.isCliff = false;
    return copy;
}

RoadSlice RoadSlice::Lerp(const RoadSlice& a, const RoadSlice& b, float t) {
    t = Engine::Mathf::Clamp01(t);
    RoadSlice slice;
    slice.centerPoint = RoadSlicePoint::Lerp(a.centerPoint, b.centerPoint, t);
    for (size_t i = 0; i < slice.points.size(); ++i) {
        const RoadSlicePoint& from = a.points[i];
        const RoadSlicePoint& to = b.points[i];
        // On flat stretches the point normals are the centre normals: reuse that interpolation, same result.
        if (from.normal == a.centerPoint.normal && to.normal == b.centerPoint.normal) {
            slice.points[i] = {Vector3::Lerp(from.position, to.position, t), slice.centerPoint.normal,
                               from.lateralOffset + (to.lateralOffset - from.lateralOffset) * t};
        } else {
            slice.points[i] = RoadSlicePoint::Lerp(from, to, t);
        }
    }
    slice.forward = Vector3::Slerp(a.forward, b.forward, t);
    slice.right = Vector3::Slerp(a.right, b.right, t);
    slice.width = a.width + (b.width - a.width) * t;
    slice.distanceFromStart = a.distanceFromStart + (b.distanceFromStart - a.distanceFromStart) * t;
    slice.CalculateRotationAndTRSMatrices();
    return slice;
}

} // namespace Tarvo::Velorun
