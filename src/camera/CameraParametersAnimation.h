#pragma once

#include "src/animation/LerpByCurveAnimationBase.h"
#include "src/core/CameraParameters.h"

#include "engine/render/Camera.h"

namespace Tarvo::Animations {

using CameraParametersLerpableData = LerpableData<CameraParameters>;

// Moves a camera's position, rotation and field of view to a pose.
class CameraParametersAnimation : public LerpByCurveAnimationBase<Engine::Camera, CameraParameters> {
public:
    explicit CameraParametersAnimation(Engine::Camera* camera) { SetTarget(camera); }

protected:
    void AssignStartValue(const CameraParameters& value) override { value.Apply(*target); }
    void AnimateValue(float progress) override { ValueAt(progress).Apply(*target); }
};

} // namespace Tarvo::Animations
