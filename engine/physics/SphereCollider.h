/*
 * Describes a round collider by its unscaled radius, from which BuildShape makes the Bullet
 * sphere.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

private:
    float sphereRadius = 0.5f;
};

} // namespace Engine
