#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}
namespace Tarvo::Velorun {
class CarActor;
}

namespace Tarvo::VFX {

// Runs particle emitters by the car's speed: above the threshold (or below it, with playWhenAbove
// false) they emit, otherwise their emission stops and the particles out fade on their own.
class ParticlesHandlerByCarSpeed : public Engine::Behaviour {
public:
    bool playWhenAbove = true;
    float SpeedThreshold = 100.0f;
    // Follow the player's car instead of car.
    bool playerCar = false;
    Engine::Ref<Velorun::CarActor> car;
    // Every system under this object when left empty.
    // Systems destroyed with an old body drop out on their own.
    std::vector<Engine::Ref<Engine::ParticleSystem>> Particles;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Velorun::CarActor* TargetCar() const;
};

} // namespace Tarvo::VFX
