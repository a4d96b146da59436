#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// How a tail lamp's trail is drawn; its lifetime comes from the car's speed. Blend mode and sprite are
// stored as their numbers.
struct TailTrailLook {
    float minVertexDistance = 0.1f;
    float widthMultiplier = 1.0f;
    Engine::AnimationCurve widthCurve;
    Engine::Gradient colorGradient;
    Engine::EffectBlendMode blend = Engine::EffectBlendMode::Additive;
    Engine::EffectSprite sprite = Engine::EffectSprite::SoftStrip;

    template <class F>
    void DescribeFields(F& f) {
        f("minVertexDistance", minVertexDistance);
        f("widthMultiplier", widthMultiplier);
        f("widthCurve", widthCurve);
        f("colorGradient", colorGradient);
        f("blend", blend);
        f("sprite", sprite);
    }
};

// The speed effects every car body carries, loaded from "Parameters/CarBodyEffects": trails from the tail
// lamps and streaks off the back. Without the asset the streaks emit nothing.
class CarBodyEffects : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/CarBodyEffects";

    TailTrailLook TailTrail;
    Engine::ParticleSettings SpeedStreaks = NoParticles();
    Engine::EffectBlendMode SpeedStreaksBlend = Engine::EffectBlendMode::Additive;
    Engine::EffectSprite SpeedStreaksSprite = Engine::EffectSprite::SoftStrip;

    // The loaded asset; defaults (with an error logged) when it cannot be loaded.
    static const CarBodyEffects& Instance();

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    template <class F>
    void DescribeFields(F& f) {
        f("TailTrail", TailTrail);
        f("SpeedStreaks", SpeedStreaks);
        f("SpeedStreaksBlend", SpeedStreaksBlend);
        f("SpeedStreaksSprite", SpeedStreaksSprite);
    }

private:
    static Engine::ParticleSettings NoParticles() {
        Engine::ParticleSettings none;
        none.playOnAwake = false;
        none.maxParticles = 0;
        return none;
    }
};

} // namespace Tarvo::Velorun::Content
