#include "content/vfx/EffectParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Tarvo::Velorun::Content {

using Engine::Color;
using Engine::GameObject;

Engine::ParticleSettings EffectParts::Burst(int count) {
    Engine::ParticleSettings settings;
    settings.duration = 0.1f;
    settings.looping = false;
    // Pooled copies wait hidden or idle until the effects manager plays them.
    settings.playOnAwake = false;
    settings.maxParticles = count;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.simulationSpace = Engine::ParticleSimulationSpace::World;
    return settings;
}

GameObject* EffectParts::Child(GameObject* parent, const std::string& name, Engine::Vector3 localPosition,
                               Engine::Vector3 localEuler) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    child->transform()->SetLocalRotation(Engine::Quaternion::Euler(localEuler.x, localEuler.y, localEuler.z));
    return child;
}

Engine::ParticleSystem* EffectParts::AddParticles(GameObject* object, const Engine::ParticleSettings& settings,
                                                  Engine::EffectBlendMode blend, Engine::EffectSprite sprite) {
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->settings() = settings;
    system->SetBlendMode(blend);
    system->SetSprite(sprite);
    return system;
}

void EffectParts::SeedApart(GameObject* effect) {
    uint32_t seed = 1;
    for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->SetRandomSeed(seed++ * 7919u);
}

Engine::Gradient EffectParts::Fade(Color middle) {
    return Engine::Gradient({{0.0f, Color::white()}, {0.5f, middle}, {1.0f, Color(middle.r, middle.g, middle.b, 0.0f)}});
}

} // namespace Tarvo::Velorun::Content
