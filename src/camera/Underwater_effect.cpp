/*
 * Remembers the scene's fog at start, then on each physics step sets either the underwater fog or
 * the remembered one, depending on the height of the main camera.
 */
#include "src/camera/Underwater_effect.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"

namespace Tarvo::Velorun {

void Underwater_effect::Start() {
    defaultFogEnabledFlag = Engine::RenderSettings::fog();
    defaultFogColor = Engine::RenderSettings::fogColor();
    FogEnd_Orig = Engine::RenderSettings::fogEndDistance();
    cam = Engine::Camera::main();
}

void Underwater_effect::FixedUpdate() {
    if (!cam) return;
    const float y = cam->transform()->position().y;
    if (y < static_cast<float>(underwaterLevel)) {
        Engine::RenderSettings::SetFog(true);
        // At y -5 the tint is halfway to the underwater colour, and a remembered fog end of 300
        // shrinks by 75 to 225.
        Engine::RenderSettings::SetFogColor(
            Engine::Color::Lerp(defaultFogColor, UnderwaterFogColor, Engine::Mathf::Clamp(y / -10.0f, 0.0f, 1.0f)));
        Engine::RenderSettings::SetFogEndDistance(Engine::Mathf::Clamp(FogEnd_Orig + y * 15.0f, FogEnd, FogEnd_Orig));
        return;
    }
    // Written on every step above water, so fog changes made elsewhere during play are
    // overwritten.
    Engine::RenderSettings::SetFog(defaultFogEnabledFlag);
    Engine::RenderSettings::SetFogColor(defaultFogColor);
    Engine::RenderSettings::SetFogEndDistance(FogEnd_Orig);
}

} // namespace Tarvo::Velorun
