#include "content/vfx/VFXPrefabs.h"

#include "content/vfx/EffectParts.h"

#include "src/cars/ParticlesHandlerByCarSpeed.h"
#include "src/vfx/ParticlesVFX.h"
#include "src/vfx/VFXManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace Tarvo::Velorun::Content {
namespace {

using Engine::AnimationCurve;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Blend = Engine::EffectBlendMode;
using Sprite = Engine::EffectSprite;

// The cone axis of a layer (its local +z) pointing up, or back toward where a car comes from and up.
const Vector3 Up{-90.0f, 0.0f, 0.0f};
const Vector3 BackAndUp{-35.0f, 180.0f, 0.0f};

// The first layer of a one-shot effect, at its centre under the root. The other layers hang under this one,
// so playing it plays them all.
GameObject* Centre(const char* effectName, float height) {
    return EffectParts::Child(GameObject::Create(effectName), "Centre", {0.0f, height, 0.0f}, Vector3::zero());
}

// The root of the effect the centre belongs to, with its effect component.
GameObject* Finish(GameObject* centre) {
    GameObject* root = centre->transform()->parent()->gameObject();
    EffectParts::SeedApart(root);
    root->AddComponent<VFX::ParticlesVFX>();
    return root;
}

GameObject* CarExplosion() {
    GameObject* centre = Centre(VFXPrefabs::CarExplosion, 0.8f);

    Engine::ParticleSettings flash = EffectParts::Burst(2);
    flash.startLifetime = {0.14f, 0.2f};
    flash.startSpeed = {0.0f, 0.0f};
    flash.startSize = {3.0f, 3.6f};
    flash.startColorA = {1.0f, 0.9f, 0.6f, 1.0f};
    flash.startColorB = {1.0f, 0.75f, 0.35f, 1.0f};
    flash.shapeRadius = 0.3f;
    flash.shapeAngle = 180.0f;
    flash.colorOverLifetime = EffectParts::Fade();
    flash.sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.4f);
    EffectParts::AddParticles(centre, flash, Blend::Additive, Sprite::SoftCircle);

    Engine::ParticleSettings fire = EffectParts::Burst(10);
    fire.startLifetime = {0.35f, 0.55f};
    fire.startSpeed = {2.0f, 5.0f};
    fire.startSize = {1.2f, 1.8f};
    fire.startColorA = {1.0f, 0.55f, 0.12f, 1.0f};
    fire.startColorB = {1.0f, 0.82f, 0.3f, 1.0f};
    fire.gravityModifier = -0.3f;
    fire.drag = 2.5f;
    fire.shapeRadius = 0.6f;
    fire.shapeAngle = 75.0f;
    fire.colorOverLifetime = EffectParts::Fade({1.0f, 0.45f, 0.2f, 0.8f});
    fire.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.4f);
    EffectParts::AddParticles(EffectParts::Child(centre, "Fire", Vector3::zero(), Up), fire, Blend::Additive, Sprite::SoftCircle);

    Engine::ParticleSettings debris = EffectParts::Burst(8);
    debris.startLifetime = {0.6f, 0.9f};
    debris.startSpeed = {5.0f, 9.0f};
    debris.startSize = {0.18f, 0.32f};
    debris.startColorA = {0.2f, 0.2f, 0.22f, 1.0f};
    debris.startColorB = {0.95f, 0.45f, 0.12f, 1.0f};
    debris.gravityModifier = 1.6f;
    debris.drag = 0.5f;
    debris.shapeRadius = 0.4f;
    debris.shapeAngle = 55.0f;
    debris.colorOverLifetime = EffectParts::Fade(Color::white());
    EffectParts::AddParticles(EffectParts::Child(centre, "Debris", Vector3::zero(), Up), debris, Blend::Alpha, Sprite::Square);

    Engine::ParticleSettings smoke = EffectParts::Burst(6);
    // A moment after the fire, so the flames show before the smoke covers them.
    smoke.bursts.front().time = 0.05f;
    smoke.startLifetime = {0.9f, 1.2f};
    smoke.startSpeed = {1.0f, 2.2f};
    smoke.startSize = {1.2f, 1.8f};
    smoke.startColorA = {0.22f, 0.22f, 0.24f, 0.85f};
    smoke.startColorB = {0.42f, 0.42f, 0.44f, 0.75f};
    smoke.gravityModifier = -0.08f;
    smoke.drag = 1.5f;
    smoke.shapeRadius = 0.6f;
    smoke.shapeAngle = 40.0f;
    smoke.colorOverLifetime = EffectParts::Fade({1.0f, 1.0f, 1.0f, 0.7f});
    smoke.sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.6f);
    EffectParts::AddParticles(EffectParts::Child(centre, "Smoke", Vector3::zero(), Up), smoke, Blend::Alpha, Sprite::SoftCircle);
    return Finish(centre);
}

GameObject* ObstacleBreak() {
    GameObject* centre = Centre(VFXPrefabs::ObstacleBreak, 0.45f);

    Engine::ParticleSettings puff = EffectParts::Burst(4);
    puff.startLifetime = {0.35f, 0.5f};
    puff.startSpeed = {0.8f, 1.6f};
    puff.startSize = {0.8f, 1.2f};
    puff.startColorA = {0.92f, 0.9f, 0.85f, 0.7f};
    puff.startColorB = {0.8f, 0.78f, 0.74f, 0.6f};
    puff.drag = 3.0f;
    puff.shapeRadius = 0.3f;
    puff.shapeAngle = 180.0f;
    puff.colorOverLifetime = EffectParts::Fade();
    puff.sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.4f);
    EffectParts::AddParticles(centre, puff, Blend::Alpha, Sprite::SoftCircle);

    Engine::ParticleSettings chunks = EffectParts::Burst(10);
    chunks.startLifetime = {0.5f, 0.8f};
    chunks.startSpeed = {3.0f, 6.0f};
    chunks.startSize = {0.12f, 0.25f};
    chunks.startColorA = {0.85f, 0.83f, 0.78f, 1.0f};
    chunks.startColorB = {0.55f, 0.53f, 0.5f, 1.0f};
    chunks.gravityModifier = 1.2f;
    chunks.drag = 0.5f;
    chunks.shapeRadius = 0.3f;
    chunks.shapeAngle = 60.0f;
    chunks.colorOverLifetime = EffectParts::Fade(Color::white());
    EffectParts::AddParticles(EffectParts::Child(centre, "Chunks", Vector3::zero(), Up), chunks, Blend::Alpha, Sprite::Square);
    return Finish(centre);
}

GameObject* Sparks() {
    GameObject* centre = Centre(VFXPrefabs::Sparks, 0.6f);

    Engine::ParticleSettings flash = EffectParts::Burst(1);
    flash.startLifetime = {0.1f, 0.1f};
    flash.startSpeed = {0.0f, 0.0f};
    flash.startSize = {1.0f, 1.0f};
    flash.startColorA = flash.startColorB = {1.0f, 0.9f, 0.6f, 1.0f};
    flash.colorOverLifetime = EffectParts::Fade();
    EffectParts::AddParticles(centre, flash, Blend::Additive, Sprite::SoftCircle);

    Engine::ParticleSettings streaks = EffectParts::Burst(14);
    streaks.startLifetime = {0.2f, 0.4f};
    streaks.startSpeed = {6.0f, 11.0f};
    streaks.startSize = {0.1f, 0.16f};
    // Opaque hot colours: added light would wash out against a white barrier.
    streaks.startColorA = {1.0f, 0.9f, 0.35f, 1.0f};
    streaks.startColorB = {1.0f, 0.55f, 0.1f, 1.0f};
    streaks.gravityModifier = 1.2f;
    streaks.drag = 1.5f;
    streaks.shapeRadius = 0.2f;
    streaks.shapeAngle = 40.0f;
    streaks.colorOverLifetime = EffectParts::Fade({1.0f, 0.75f, 0.5f, 1.0f});
    EffectParts::AddParticles(EffectParts::Child(centre, "Streaks", Vector3::zero(), BackAndUp), streaks, Blend::Alpha,
                              Sprite::Square);
    return Finish(centre);
}

GameObject* Confetti() {
    GameObject* centre = Centre(VFXPrefabs::Confetti, 0.5f);

    Engine::ParticleSettings pop = EffectParts::Burst(3);
    pop.startLifetime = {0.12f, 0.18f};
    pop.startSpeed = {0.0f, 0.5f};
    pop.startSize = {1.0f, 1.4f};
    pop.startColorA = pop.startColorB = {1.0f, 1.0f, 0.9f, 1.0f};
    pop.shapeRadius = 0.3f;
    pop.shapeAngle = 180.0f;
    pop.colorOverLifetime = EffectParts::Fade();
    EffectParts::AddParticles(centre, pop, Blend::Additive, Sprite::SoftCircle);

    // Each layer blends between two neighbouring colours, so no piece comes out muddy.
    static const std::pair<Color, Color> palette[] = {
        {{1.0f, 0.25f, 0.45f, 1.0f}, {1.0f, 0.55f, 0.2f, 1.0f}},
        {{0.2f, 0.8f, 1.0f, 1.0f}, {0.3f, 0.4f, 1.0f, 1.0f}},
        {{1.0f, 0.9f, 0.2f, 1.0f}, {0.4f, 0.95f, 0.4f, 1.0f}},
    };
    for (const auto& [from, to] : palette) {
        Engine::ParticleSettings pieces = EffectParts::Burst(12);
        pieces.startLifetime = {1.6f, 2.2f};
        pieces.startSpeed = {7.0f, 11.0f};
        pieces.startSize = {0.16f, 0.26f};
        pieces.startColorA = from;
        pieces.startColorB = to;
        pieces.gravityModifier = 0.35f;
        pieces.drag = 1.6f;
        pieces.shapeRadius = 0.5f;
        pieces.shapeAngle = 30.0f;
        pieces.colorOverLifetime = EffectParts::Fade(Color::white());
        EffectParts::AddParticles(EffectParts::Child(centre, "Pieces", Vector3::zero(), Up), pieces, Blend::Alpha, Sprite::Square);
    }
    return Finish(centre);
}

GameObject* Dust() {
    GameObject* root = GameObject::Create(VFXPrefabs::Dust);
    Engine::ParticleSettings dust;
    dust.duration = 1.0f;
    dust.looping = true;
    // The speed handler starts and stops it.
    dust.playOnAwake = false;
    dust.maxParticles = 12;
    dust.rateOverTime = 14.0f;
    dust.startLifetime = {0.5f, 0.8f};
    dust.startSpeed = {0.5f, 1.3f};
    dust.startSize = {0.5f, 0.8f};
    dust.startColorA = {0.72f, 0.66f, 0.56f, 0.55f};
    dust.startColorB = {0.82f, 0.78f, 0.7f, 0.45f};
    dust.gravityModifier = -0.05f;
    dust.drag = 1.2f;
    dust.simulationSpace = Engine::ParticleSimulationSpace::World;
    dust.shapeRadius = 0.7f;
    dust.shapeAngle = 35.0f;
    dust.colorOverLifetime = EffectParts::Fade();
    dust.sizeOverLifetime = AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.6f);
    EffectParts::AddParticles(EffectParts::Child(root, "Puffs", {0.0f, 0.1f, 0.0f}, {-20.0f, 180.0f, 0.0f}), dust, Blend::Alpha,
                              Sprite::SoftCircle);
    EffectParts::SeedApart(root);
    auto* handler = root->AddComponent<VFX::ParticlesHandlerByCarSpeed>();
    handler->playWhenAbove = false;
    handler->SpeedThreshold = 50.0f;
    return root;
}

using Builder = GameObject* (*)();

const std::vector<std::pair<std::string, Builder>>& Builders() {
    static const std::vector<std::pair<std::string, Builder>> builders = {
        {VFXPrefabs::CarExplosion, &CarExplosion}, {VFXPrefabs::ObstacleBreak, &ObstacleBreak}, {VFXPrefabs::Sparks, &Sparks},
        {VFXPrefabs::Confetti, &Confetti},         {VFXPrefabs::Dust, &Dust},
    };
    return builders;
}

} // namespace

const std::vector<std::string>& VFXPrefabs::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, builder] : Builders()) all.push_back(name);
        return all;
    }();
    return names;
}

void VFXPrefabs::RegisterAll() {
    for (const std::string& name : Names())
        Engine::Resources::RegisterPrefab(VFX::VFXManager::EffectPath(name), [name](const Engine::Prefab&) { return Build(name); });
}

GameObject* VFXPrefabs::Build(const std::string& name) {
    for (const auto& [known, builder] : Builders())
        if (known == name) return builder();
    Engine::Debug::LogError("No effect named '" + name + "'");
    return nullptr;
}

} // namespace Tarvo::Velorun::Content
