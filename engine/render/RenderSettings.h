#pragma once

#include "engine/math/Color.h"

namespace Engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide look: ambient light, the sky gradient behind everything and distance fog.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color value);
    static bool fog();
    static void SetFog(bool enabled);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static Color fogColor();
    static void SetFogColor(Color value);
    // Exponential modes.
    static float fogDensity();
    static void SetFogDensity(float value);
    // Linear mode: no fog before the start distance, all fog from the end distance.
    static float fogStartDistance();
    static void SetFogStartDistance(float value);
    static float fogEndDistance();
    static void SetFogEndDistance(float value);
    // The sky straight up and at the horizon; cameras that clear to the sky draw the gradient between.
    static Color skyColor();
    static void SetSkyColor(Color value);
    static Color skyHorizonColor();
    static void SetSkyHorizonColor(Color value);

    static void Reset();
};

} // namespace Engine
