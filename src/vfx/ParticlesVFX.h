#pragma once

#include "src/vfx/BaseVFX.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarvo::VFX {

// A one-shot effect made of particle systems (the root one and those under it). Once every system
// has finished it hides itself, which gives it back to its pool.
class ParticlesVFX : public BaseVFX {
public:
    // The first system in the object when unset.
    Engine::ParticleSystem* m_ParticleSystem = nullptr;

    bool CanBeUsed() const override;
    void Play(const VFXParameters* parameters) override;
    // Stops emitting; the particles out finish their lives.
    void Stop() override;

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Tarvo::VFX
