#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvo::Velorun {

// Pushes a body each time this component is enabled.
class ApplyForceToRigidbodyOnActivation : public Engine::Behaviour {
public:
    Engine::Vector3 forceDirection = Engine::Vector3::up();
    float force = 0.0f;
    Engine::ForceMode forceMode = Engine::ForceMode::Impulse;
    bool applyInLocalSpace = false;
    Engine::Ref<Engine::Rigidbody> rigidBody;

    void OnEnable() override;
};

} // namespace Tarvo::Velorun
