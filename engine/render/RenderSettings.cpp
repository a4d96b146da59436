/*
 * Holds one process-wide set of look settings behind static getters and setters. A setter stores
 * its value unchecked, and the renderer reads the values afresh while drawing, so a change shows
 * from the next read.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {
namespace {

// The member initialisers are the defaults, both at first use and after Reset, so a new setting
// needs its default only here.
struct Settings {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color skyColor{0.33f, 0.55f, 0.85f, 1.0f};
    Color skyHorizonColor{0.75f, 0.86f, 0.95f, 1.0f};
};

// A function-local static is built on the first call, so settings can be used even from other
// static initialisers, whatever order those run in.
Settings& State() {
    static Settings settings;
    return settings;
}

} // namespace

Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(Color value) { State().ambientLight = value; }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool enabled) { State().fog = enabled; }
FogMode RenderSettings::fogMode() { return State().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { State().fogMode = mode; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::SetFogColor(Color value) { State().fogColor = value; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::SetFogDensity(float value) { State().fogDensity = value; }
float RenderSettings::fogStartDistance() { return State().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float value) { State().fogStartDistance = value; }
float RenderSettings::fogEndDistance() { return State().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float value) { State().fogEndDistance = value; }
Color RenderSettings::skyColor() { return State().skyColor; }
void RenderSettings::SetSkyColor(Color value) { State().skyColor = value; }
Color RenderSettings::skyHorizonColor() { return State().skyHorizonColor; }
void RenderSettings::SetSkyHorizonColor(Color value) { State().skyHorizonColor = value; }

// Assigns over the single object in place, so a field added to Settings is reset without a change
// here.
void RenderSettings::Reset() { State() = Settings{}; }

} // namespace Engine
