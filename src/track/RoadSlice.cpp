/*
 * Computes a slice's frame and interpolates slices along the road and points across it.
 * CalculateRotationAndTRSMatrices derives the rotation, both matrices and the height from the
 * public fields, and Lerp ends with it. Points are found across the road by lateral offset, either
 * in a finished slice or directly between two slices.
 */
#include "src/track/RoadSlice.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Tarvo::Velorun {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

// Nothing calls this when a public field changes, so it has to be run again after forward, the
// centre point or the points are edited; until then the cached values are stale.
void RoadSlice::CalculateRotationAndTRSMatrices() {
    m_Rotation = Quaternion::LookRotation(forward, centerPoint.normal);
    m_TRSMatrix = Matrix4x4::TRS(centerPoint.position, m_Rotation, Vector3::one());
    // A rigid transform: the inverse is the transposed rotation after the reversed translation.
    m_TRSMatrixInverse =
        Matrix4x4::Rotate(Quaternion::Inverse(m_Rotation)) * Matrix4x4::Translate(-centerPoint.position);
    // Height is the left edge's distance above or below the middle point along the slice's up
    // axis; the right edge is not looked at. It needs the inverse matrix computed just above.
    const float leftY = m_TRSMatrixInverse.MultiplyPoint3x4(points[0].position).y;
    const float middleY = m_TRSMatrixInverse.MultiplyPoint3x4(points[MiddlePointIndex].position).y;
    m_Height = std::fabs(leftY - middleY);
}

namespace {

float LerpLateralOffset(const RoadSlicePoint& from, const RoadSlicePoint& to, float t) {
    return from.lateralOffset + (to.lateralOffset - from.lateralOffset) * t;
}

// Point i of the slice between a and b at t (already clamped); centreNormal is that slice's centre normal.
RoadSlicePoint LerpPoint(const RoadSlice& a, const RoadSlice& b, size_t i, float t, const Vector3& centreNormal) {
    const RoadSlicePoint& from = a.points[i];
    const RoadSlicePoint& to = b.points[i];
    // On flat stretches the point normals are the centre normals: reuse that interpolation, same result.
    if (from.normal == a.centerPoint.normal && to.normal == b.centerPoint.normal)
        return {Vector3::Lerp(from.position, to.position, t), centreNormal, LerpLateralOffset(from, to, t)};
    return RoadSlicePoint::Lerp(from, to, t);
}

// Places the offset between two neighbours: offset 5 between 4 and 6 gives t = 0.5.
// RoadSlicePoint::Lerp clamps t, so an offset below the first point yields that point.
RoadSlicePoint LerpBetween(const RoadSlicePoint& previous, const RoadSlicePoint& next, float offset) {
    return RoadSlicePoint::Lerp(previous, next,
                                (offset - previous.lateralOffset) / (next.lateralOffset - previous.lateralOffset));
}

} // namespace

// Relies on the points being ordered by rising lateralOffset, because the first point that reaches
// the offset ends the search. Offsets beyond the road are pulled to its edge: width 12 turns 9
// into 6.
RoadSlicePoint RoadSlice::GetRoadSlicePointByLateralOffset(float lateralOffset) const {
    const float offset = Engine::Mathf::Clamp(lateralOffset, -width * 0.5f, width * 0.5f);
    for (int i = 1; i < PointsCount; ++i) {
        const RoadSlicePoint& next = points[static_cast<size_t>(i)];
        if (offset <= next.lateralOffset) return LerpBetween(points[static_cast<size_t>(i - 1)], next, offset);
    }
    // Reached when the points span less than the width, as in a pipe of width 30 and radius 10,
    // whose last point lies at 10 while the clamp allows 15.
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
    // The centre comes first because LerpPoint may reuse its normal for the surface points.
    // isCliff is not interpolated and stays false.
    slice.centerPoint = RoadSlicePoint::Lerp(a.centerPoint, b.centerPoint, t);
    for (size_t i = 0; i < slice.points.size(); ++i) slice.points[i] = LerpPoint(a, b, i, t, slice.centerPoint.normal);
    slice.forward = Vector3::Slerp(a.forward, b.forward, t);
    slice.right = Vector3::Slerp(a.right, b.right, t);
    slice.width = LerpWidth(a, b, t);
    slice.distanceFromStart = a.distanceFromStart + (b.distanceFromStart - a.distanceFromStart) * t;
    slice.CalculateRotationAndTRSMatrices();
    return slice;
}

float RoadSlice::LerpWidth(const RoadSlice& a, const RoadSlice& b, float t) {
    // Clamped here too, since callers may pass a t outside 0..1.
    t = Engine::Mathf::Clamp01(t);
    return a.width + (b.width - a.width) * t;
}

// Has to follow the same clamp, search order and fallback as GetRoadSlicePointByLateralOffset, or
// the two would disagree. The search interpolates bare offsets, which is cheap: a point at 4 in a
// and 6 in b counts as 5 at t = 0.5.
RoadSlicePoint RoadSlice::LerpPointByLateralOffset(const RoadSlice& a, const RoadSlice& b, float t, float lateralOffset) {
    t = Engine::Mathf::Clamp01(t);
    const float width = LerpWidth(a, b, t);
    const float offset = Engine::Mathf::Clamp(lateralOffset, -width * 0.5f, width * 0.5f);
    // Only the two points around the offset are interpolated in full.
    const Vector3 centreNormal = Vector3::Slerp(a.centerPoint.normal, b.centerPoint.normal, t);
    for (size_t i = 1; i < static_cast<size_t>(PointsCount); ++i) {
        if (offset <= LerpLateralOffset(a.points[i], b.points[i], t))
            return LerpBetween(LerpPoint(a, b, i - 1, t, centreNormal), LerpPoint(a, b, i, t, centreNormal), offset);
    }
    return LerpPoint(a, b, static_cast<size_t>(PointsCount) - 1, t, centreNormal);
}

} // namespace Tarvo::Velorun
