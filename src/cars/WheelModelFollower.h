#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class WheelCollider;
}

namespace Tarvo::Velorun {

// Keeps a wheel model on its wheel collider's pose every frame, so the model rolls, travels on the
// suspension and steers with it.
class WheelModelFollower : public Engine::Behaviour {
public:
    Engine::WheelCollider* wheelCollider() const { return m_WheelCollider.Get(); }
    // Takes the pose at once.
    void SetWheelCollider(Engine::WheelCollider* wheel);

    void LateUpdate() override;

private:
    void Follow();

    Engine::Ref<Engine::WheelCollider> m_WheelCollider;
};

} // namespace Tarvo::Velorun
