#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    // A sphere stays round: the largest axis scale wins.
    return std::make_unique<btSphereShape>(std::fabs(sphereRadius) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Engine
