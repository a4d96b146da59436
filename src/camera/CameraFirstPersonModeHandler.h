#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Tarvo::Velorun {

class PlayerCarActor;

// On the interior overlay under the camera. While it is active the player's car body is switched off (the
// camera sits inside it) and the interior turns after the car with a slight lag.
class CameraFirstPersonModeHandler : public Engine::Behaviour {
public:
    static constexpr float InnerSalonRotationSlerpSpeed = 3.0f;

    Engine::Ref<Engine::Transform> carInnerRotatePivot;
    Engine::Ref<Engine::Transform> parentCam;
    Engine::Ref<Engine::Transform> steeringWheel;

    static PlayerCarActor* car();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The car renderers this overlay switched off, to be switched on again when it hides.
    std::vector<Engine::Ref<Engine::MeshRenderer>> hiddenCarRenderers;
};

} // namespace Tarvo::Velorun
