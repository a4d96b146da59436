#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tarvo::Velorun {

// Switches its object off for good once the main camera is far enough past it along world z.
class DisableObjectByZDistanceBehindCamera : public Engine::Behaviour {
public:
    float zDistanceToDisable = 20.0f;

    Engine::Transform* MainCameraTransform() const { return mainCameraTransform.Get(); }

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> mainCameraTransform;
};

} // namespace Tarvo::Velorun
