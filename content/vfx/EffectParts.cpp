/*
 * Turns layer descriptions into objects with particle systems. AddLayer joins Child, which places
 * and aims an object, with AddParticles, which gives it a configured system, and SeedApart runs
 * over the finished tree.
 */
#include "content/vfx/EffectParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Tarvo::Velorun::Content {

using Engine::GameObject;

GameObject* EffectParts::Child(GameObject* parent, const std::string& name, Engine::Vector3 localPosition,
                               Engine::Vector3 localEuler) {
    GameObject* child = GameObject::Create(name);
    // With false the parent's transform is not compensated for, so the position and rotation set
    // next count in the parent's space.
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

GameObject* EffectParts::AddLayer(GameObject* parent, const EffectLayer& layer) {
    GameObject* child = Child(parent, layer.name, layer.localPosition, layer.localEuler);
    AddParticles(child, layer.particles, layer.blend, layer.sprite);
    return child;
}

void EffectParts::SeedApart(GameObject* effect) {
    uint32_t seed = 1;
    // Inactive children are included. Seeds follow the order of the search, 7919, 15838, 23757 and
    // so on, so the same tree gets the same seeds on each build; systems added later are missed.
    for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->SetRandomSeed(seed++ * 7919u);
}

} // namespace Tarvo::Velorun::Content
