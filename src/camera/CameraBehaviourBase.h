#pragma once

#include "src/camera/CameraData.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Tarvo::Velorun {

// Computes a camera pose each update. Driven by the animator: on its own, or in calculate-only mode
// while a blend mixes it with another behaviour.
class CameraBehaviourBase {
public:
    virtual ~CameraBehaviourBase() = default;

    // The last computed pose.
    virtual Velorun::CameraData CameraData() const = 0;
    virtual void SetCamera(Engine::Camera* newCamera) { camera = newCamera; }
    virtual void Enable(bool calculateOnlyMode) { ToggleCalculateOnlyMode(calculateOnlyMode); }
    virtual void Disable() = 0;
    virtual Velorun::CameraData CalculateCameraData(float deltaTime);
    virtual void ToggleCalculateOnlyMode(bool calculateOnlyModeEnabled) { m_CalculateOnlyMode = calculateOnlyModeEnabled; }

    bool CalculatedOnlyMode() const { return m_CalculateOnlyMode; }

protected:
    Engine::Ref<Engine::Camera> camera;
    bool m_CalculateOnlyMode = false;
};

} // namespace Tarvo::Velorun
