/*
 * Extracts clip planes from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace Engine {

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Vector4 w = worldToClip.GetRow(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = worldToClip.GetRow(axis);
        // A point is inside when -w <= x <= w, so w + x and w - x must both be non-negative. The
        // planes stay unnormalised because only the sign is used.
        planes[axis * 2] = w + row;
        planes[axis * 2 + 1] = w - row;
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& plane : planes) {
        // The box corner furthest along the plane normal.
        const Vector3 far(bounds.center.x + (plane.x >= 0 ? bounds.extents.x : -bounds.extents.x),
                          bounds.center.y + (plane.y >= 0 ? bounds.extents.y : -bounds.extents.y),
                          bounds.center.z + (plane.z >= 0 ? bounds.extents.z : -bounds.extents.z));
        // If even this corner is behind the plane, the whole box is.
        if (plane.x * far.x + plane.y * far.y + plane.z * far.z + plane.w < 0.0f) return false;
    }
    return true;
}

} // namespace Engine
