/*
 * Turns a full box size into the half extents Bullet expects: size (2, 1, 4) at scale 1 gives (1,
 * 0.5, 2). A size edit asks for a rebuild.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

namespace Engine {

void BoxCollider::SetSize(const Vector3& value) {
    boxSize = value;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    const Vector3 half = Vector3::Scale(boxSize, scale) * 0.5f;
    return std::make_unique<btBoxShape>(ToBullet({std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}));
}

} // namespace Engine
