#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvo::Velorun {

// A push: direction times force, in world space or along the body's own axes.
struct PhysicsForceApplyParameters {
    Engine::Vector3 direction = Engine::Vector3::up();
    float force = 0.0f;
    Engine::ForceMode forceMode = Engine::ForceMode::Impulse;
    bool applyInLocalSpace = false;

    void Apply(Engine::Rigidbody& rigidBody) const;
};

} // namespace Tarvo::Velorun
