#pragma once

#include "content/vfx/EffectLayer.h"

#include "engine/math/Vector3.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Tarvo::Velorun::Content {

// Building blocks of the effect prefabs: particle layers on child objects that aim their cones, in world
// space so what is out stays where it was emitted.
class EffectParts {
public:
    // A child of parent whose local +z (the cone axis of its particles) points at the given Euler angles.
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, Engine::Vector3 localPosition,
                                     Engine::Vector3 localEuler);
    static Engine::ParticleSystem* AddParticles(Engine::GameObject* object, const Engine::ParticleSettings& settings,
                                                Engine::EffectBlendMode blend, Engine::EffectSprite sprite);
    // The layer's own child of parent, with its system; returns the child.
    static Engine::GameObject* AddLayer(Engine::GameObject* parent, const EffectLayer& layer);
    // Gives every system of the effect its own random sequence, so its layers do not move as one.
    static void SeedApart(Engine::GameObject* effect);
};

} // namespace Tarvo::Velorun::Content
