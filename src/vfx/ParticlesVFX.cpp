/*
 * Runs a particle effect from Play until its systems have run out, then deactivates the object.
 * LateUpdate repeats the CanBeUsed test after the follow step, so the condition that marks the
 * instance as free also hides it.
 */
#include "src/vfx/ParticlesVFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Tarvo::VFX {

void ParticlesVFX::Awake() {
    if (!m_ParticleSystem) m_ParticleSystem = GetComponentInChildren<Engine::ParticleSystem>(true);
}

bool ParticlesVFX::CanBeUsed() const {
    if (!m_ParticleSystem) return !gameObject()->activeSelf();
    const auto systems = m_ParticleSystem->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true);
    return std::all_of(systems.begin(), systems.end(), [](const Engine::ParticleSystem* system) {
        // A system that no longer emits still counts as busy while particles remain: 3 left alive
        // in one system keep the whole effect in use.
        return !system->isPlaying() || (!system->isEmitting() && system->particleCount() == 0);
    });
}

void ParticlesVFX::Play(const VFXParameters* parameters) {
    BaseVFX::Play(parameters);
    gameObject()->SetActive(true);
    if (m_ParticleSystem) m_ParticleSystem->Play(true);
}

void ParticlesVFX::Stop() {
    if (m_ParticleSystem) m_ParticleSystem->Stop(true);
}

void ParticlesVFX::LateUpdate() {
    BaseVFX::LateUpdate();
    if (CanBeUsed()) gameObject()->SetActive(false);
}

} // namespace Tarvo::VFX
