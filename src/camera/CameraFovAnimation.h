#pragma once

#include "src/animation/LerpByCurveAnimationBase.h"

#include "engine/render/Camera.h"

namespace Tarvo::Animations {

// Eases a camera's vertical field of view to a value.
class CameraFovAnimation : public LerpByCurveAnimationBase<Engine::Camera, float> {
public:
    explicit CameraFovAnimation(Engine::Camera* camera) { SetTarget(camera); }

    // From the camera's current field of view.
    void Start(float time, Engine::AnimationCurve curve, float targetFov, IUpdater& layer, bool track) {
        LerpByCurveAnimationBase::Start(time, std::move(curve), GetLerpToData(target ? target->fieldOfView() : targetFov, targetFov),
                                        layer, track);
    }

protected:
    void AssignStartValue(const float& value) override { target->SetFieldOfView(value); }
    void AnimateValue(float progress) override { target->SetFieldOfView(ValueAt(progress)); }
};

} // namespace Tarvo::Animations
