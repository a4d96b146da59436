#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

#include <vector>

namespace Engine {
class TrailRenderer;
}
namespace Tarvo::Velorun {
class CarActor;
}

namespace Tarvo::VFX {

// Lengthens the car's trails with its speed: after every frame each trail lasts the curve's value at
// speed / maxSpeed (clamped to 0..1).
class TrailLifetimeByCarSpeed : public Engine::Behaviour {
public:
    float maxSpeed = 200.0f;
    Engine::AnimationCurve timeToSpeedCurve;
    // The car actor in the parents when unset.
    Engine::Ref<Velorun::CarActor> car;
    // Trails destroyed with an old body drop out on their own.
    std::vector<Engine::Ref<Engine::TrailRenderer>> Trails;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace Tarvo::VFX
