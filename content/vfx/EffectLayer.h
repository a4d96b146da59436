#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// One particle system of an effect on an object of its own, whose local +z (the cone axis of its
// particles) points at localEuler. Blend mode and sprite are stored as their numbers.
struct EffectLayer {
    std::string name;
    Engine::Vector3 localPosition;
    Engine::Vector3 localEuler;
    Engine::EffectBlendMode blend = Engine::EffectBlendMode::Alpha;
    Engine::EffectSprite sprite = Engine::EffectSprite::SoftCircle;
    Engine::ParticleSettings particles;

    template <class F>
    void DescribeFields(F& f) {
        f("name", name);
        f("localPosition", localPosition);
        f("localEuler", localEuler);
        f("blend", blend);
        f("sprite", sprite);
        f("particles", particles);
    }
};

// The document of an effect prefab ("VFX/<name>.json"). The first layer hangs under the effect's root and
// the others under it, so playing the first plays them all.
struct EffectDocument {
    std::vector<EffectLayer> layers;
    // For an effect a car's speed runs: the speed in km/h where it switches.
    float speedThreshold = 100.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("layers", layers);
        f("speedThreshold", speedThreshold);
    }
};

} // namespace Tarvo::Velorun::Content
