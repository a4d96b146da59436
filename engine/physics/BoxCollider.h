/*
 * Holds a box's full, unscaled size, from which a fresh Bullet shape is built after each edit.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return boxSize; }
    void SetSize(const Vector3& value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

private:
    Vector3 boxSize = Vector3::one();
};

} // namespace Engine
