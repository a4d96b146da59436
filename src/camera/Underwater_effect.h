#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace Tarvo::Velorun {

// Thickens and tints the fog while the main camera is below the water surface of a level.
class Underwater_effect : public Engine::Behaviour {
public:
    int underwaterLevel = 0;
    bool defaultFogEnabledFlag = false;
    Engine::Color defaultFogColor;
    // The nearest the fog may come when deep under water.
    float FogEnd = 20.0f;
    float FogEnd_Orig = 0.0f;
    Engine::Ref<Engine::Camera> cam;
    Engine::Color UnderwaterFogColor{0.1f, 0.35f, 0.55f, 1.0f};

    void Start() override;
    void FixedUpdate() override;
};

} // namespace Tarvo::Velorun
