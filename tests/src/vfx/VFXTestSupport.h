#pragma once

#include "src/core/EUpdateLayer.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/vfx/ParticlesVFX.h"
#include "src/vfx/VFXManager.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

#include <string>
#include <vector>

namespace VFXTests {

using Tarvo::VFX::BaseVFX;
using Tarvo::VFX::VFXManager;

constexpr const char* TestBurst = "TestBurst";
constexpr const char* NotAnEffect = "NotAnEffect";
// The burst's inner system outlives the outer one, so the effect is busy until then.
constexpr float TestBurstLifetime = 0.3f;

inline Engine::ParticleSystem* AddBurst(Engine::GameObject* object, int count, float lifetime) {
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    auto& s = system->settings();
    s.playOnAwake = false;
    s.looping = false;
    s.duration = 0.05f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = {lifetime, lifetime};
    s.simulationSpace = Engine::ParticleSimulationSpace::World;
    return system;
}

// "VFX/TestBurst", a one-shot effect of two nested bursts, and "VFX/NotAnEffect", an object without an
// effect component.
inline void RegisterTestEffects() {
    Engine::Resources::RegisterPrefab(VFXManager::EffectPath(TestBurst), [](const Engine::Prefab&) {
        auto* root = Engine::GameObject::Create(TestBurst);
        AddBurst(root, 3, 0.1f);
        auto* inner = Engine::GameObject::Create("Inner");
        inner->transform()->SetParent(root->transform(), false);
        AddBurst(inner, 2, TestBurstLifetime);
        root->AddComponent<Tarvo::VFX::ParticlesVFX>();
        return root;
    });
    Engine::Resources::RegisterPrefab(VFXManager::EffectPath(NotAnEffect),
                                      [](const Engine::Prefab&) { return Engine::GameObject::Create(NotAnEffect); });
}

// The manager on the effects layer, as the start-up makes it; needs the update layers.
inline VFXManager& CreateEffectsManager() {
    VFXManager::Create(Tarvo::UpdateLayersManager::Instance()->GetUpdaterForLayer(Tarvo::EUpdateLayer::Effects));
    return *VFXManager::Instance();
}

// The effects of that name handed out and not finished yet.
inline std::vector<BaseVFX*> PlayingEffects(const std::string& name) {
    std::vector<BaseVFX*> playing;
    const Engine::Transform* parent = VFXManager::Instance()->EffectsParent();
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* object = parent->GetChild(i)->gameObject();
        auto* effect = object->GetComponent<BaseVFX>();
        if (effect && object->name() == name && object->activeSelf() && !effect->CanBeUsed()) playing.push_back(effect);
    }
    return playing;
}

// A game with its update layers, the effects manager and the test effects.
class VFXFixture : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        RegisterTestEffects();
        manager = &CreateEffectsManager();
    }

    VFXManager* manager = nullptr;
};

} // namespace VFXTests
