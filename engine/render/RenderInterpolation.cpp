/*
 * Keeps the poses of the last two fixed steps and blends between them for drawing, without writing
 * to the transform. RecordFixedStep shifts the pair along after a step. Each read first compares
 * the transform with the last recorded pose and, if something else moved it, drops the old pose.
 */
#include "engine/render/RenderInterpolation.h"

#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

namespace Engine {
namespace {

// Exact comparison is enough, since the stored rotation is a copy of the transform's own.
bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

RenderInterpolation::RenderInterpolation() { InstanceList<RenderInterpolation>::Add(this); }
RenderInterpolation::~RenderInterpolation() { InstanceList<RenderInterpolation>::Remove(this); }

const std::vector<RenderInterpolation*>& RenderInterpolation::All() { return InstanceList<RenderInterpolation>::All(); }

void RenderInterpolation::Teleport() {
    previousPosition = currentPosition = transform()->position();
    previousRotation = currentRotation = transform()->rotation();
}

void RenderInterpolation::RecordFixedStep() {
    previousPosition = currentPosition;
    previousRotation = currentRotation;
    currentPosition = transform()->position();
    currentRotation = transform()->rotation();
}

void RenderInterpolation::SnapIfMovedOutsideSteps() {
    if (transform()->position() != currentPosition || !SameRotation(transform()->rotation(), currentRotation)) Teleport();
}

Vector3 RenderInterpolation::RenderPosition(float alpha) {
    SnapIfMovedOutsideSteps();
    return Vector3::Lerp(previousPosition, currentPosition, alpha);
}

Quaternion RenderInterpolation::RenderRotation(float alpha) {
    SnapIfMovedOutsideSteps();
    return Quaternion::Slerp(previousRotation, currentRotation, alpha);
}

Matrix4x4 RenderInterpolation::RenderOffset(float alpha) {
    const Vector3 position = RenderPosition(alpha);
    const Quaternion rotation = RenderRotation(alpha);
    // Built after the two calls above, which may replace the current pose. With equal rotations,
    // steps at x = 8 and 10 and alpha 0.5, the drawn x is 9 and the offset shifts by -1.
    const Matrix4x4 actual = Matrix4x4::TRS(currentPosition, currentRotation, Vector3::one());
    return Matrix4x4::TRS(position, rotation, Vector3::one()) * actual.inverse();
}

} // namespace Engine
