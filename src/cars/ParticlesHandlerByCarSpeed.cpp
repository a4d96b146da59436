/*
 * Compares the car's speed with a threshold after each frame's updates and starts or stops the
 * emitters to match. They are touched only when their state differs from the wanted one, so a
 * running effect is not restarted.
 */
#include "src/cars/ParticlesHandlerByCarSpeed.h"

#include "src/cars/CarActor.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/The.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Tarvo::VFX {

void ParticlesHandlerByCarSpeed::Start() {
    if (Particles.empty())
        for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
            Particles.emplace_back(system);
}

Velorun::CarActor* ParticlesHandlerByCarSpeed::TargetCar() const {
    if (playerCar) return The::PlayerCar();
    return car.Get();
}

void ParticlesHandlerByCarSpeed::LateUpdate() {
    const Velorun::CarActor* target = TargetCar();
    // Without a car the emitters keep the state they were in.
    if (!target) return;
    const float speed = target->SpeedInKmPerHour();
    // Both comparisons are strict, so at exactly the threshold, say 100, neither mode emits.
    const bool emit = playWhenAbove ? speed > SpeedThreshold : speed < SpeedThreshold;
    for (const Engine::Ref<Engine::ParticleSystem>& system : Particles) {
        if (!system) continue;
        // Emission is what the speed turns on and off: stopped systems keep playing out their particles.
        if (emit && !system->isEmitting()) system->Play();
        else if (!emit && system->isEmitting()) system->Stop();
    }
}

} // namespace Tarvo::VFX
