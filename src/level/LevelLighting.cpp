/*
 * Copies a level's look from its config into the global render settings, then adjusts the sun if
 * one is given. The settings are shared by the whole renderer, so a later call replaces what an
 * earlier one set.
 */
#include "src/level/LevelLighting.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Tarvo::Velorun {
namespace {

// Linear leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
Engine::FogMode ToEngine(FogMode mode) {
    switch (mode) {
    case FogMode::Exponential: return Engine::FogMode::Exponential;
    case FogMode::ExponentialSquared: return Engine::FogMode::ExponentialSquared;
    case FogMode::Linear: break;
    }
    return Engine::FogMode::Linear;
}

} // namespace

void LevelLighting::ApplyLightingSettings(const LevelConfig& config, Engine::Light* sun) {
    Engine::RenderSettings::SetSkyColor(config.skyTopColor);
    Engine::RenderSettings::SetSkyHorizonColor(config.skyHorizonColor);
    Engine::RenderSettings::SetAmbientLight(config.ambientColor);
    Engine::RenderSettings::SetFog(config.fogEnabled);
    // With fog off, mode, colour and distances keep their earlier values. An end distance of 230
    // gives a density of 0.01; an end of 0 would divide by zero, so density is then left alone.
    if (config.fogEnabled) {
        Engine::RenderSettings::SetFogMode(ToEngine(config.fogMode));
        Engine::RenderSettings::SetFogColor(config.fogColor);
        Engine::RenderSettings::SetFogStartDistance(config.fogStartDistance);
        Engine::RenderSettings::SetFogEndDistance(config.fogEndDistance);
        // The exponential modes reach about 90 % fog at the end distance.
        if (config.fogEndDistance > 0.0f) Engine::RenderSettings::SetFogDensity(2.3f / config.fogEndDistance);
    }
    // The render settings above apply even without a sun.
    if (!sun) return;
    // A high sun from behind the start's left shoulder, tinted by the sky at the horizon.
    sun->transform()->SetRotation(Engine::Quaternion::Euler(50.0f, 30.0f, 0.0f));
    const Engine::Color h = config.skyHorizonColor;
    // Each channel keeps a base of 0.7, so a dark horizon cannot blacken the sun: 0 gives 0.7, 0.5
    // gives 0.85 and 1 gives 1.
    sun->SetColor({0.7f + 0.3f * h.r, 0.7f + 0.3f * h.g, 0.7f + 0.3f * h.b, 1.0f});
    sun->SetIntensity(1.0f);
}

} // namespace Tarvo::Velorun
