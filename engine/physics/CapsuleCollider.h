#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// height is the full length, caps included; direction is the axis (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    int direction() const { return axis; }
    void SetDirection(int value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

private:
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.0f;
    int axis = 1;
};

} // namespace Engine
