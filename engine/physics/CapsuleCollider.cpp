/*
 * Builds a Bullet capsule from a radius, a full height and an axis. Accepted edits mark the
 * collider for a rebuild; a bad axis is logged and the old one stays.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Debug.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float value) {
    capsuleRadius = value;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float value) {
    capsuleHeight = value;
    MarkChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider::SetDirection: axis must be 0, 1 or 2");
        return;
    }
    axis = value;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
    const float along = scale[axis];
    // The larger of the two cross scales sets the radius. With radius 0.5, height 2 and axis 1,
    // scale (1, 1, 1) gives r 0.5 and straight 1; scale (2, 1, 1) gives r 1 and straight 0, which
    // is a sphere.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::fabs(capsuleRadius) * across;
    // Bullet measures the straight part only; a capsule never gets shorter than its two caps.
    const float straight = std::max(0.0f, std::fabs(capsuleHeight) * along - 2.0f * r);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

} // namespace Engine
