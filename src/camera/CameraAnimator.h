#pragma once

#include "src/camera/CameraBehavioursBlendingAnimation.h"
#include "src/camera/CameraFovAnimation.h"
#include "src/camera/CameraOffsetData.h"
#include "src/core/CameraParameters.h"
#include "src/camera/CameraParametersAnimation.h"
#include "src/core/MonoObjectWithStaticReference.h"

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"

#include <memory>

namespace Tarvo::Velorun {

class CameraBehaviourBase;

// Drives the main camera: posed at once, moved by a timed animation, run by a behaviour or blended
// between two behaviours.
class CameraAnimator : public MonoObjectWithStaticReference<CameraAnimator> {
public:
    Engine::Ref<Engine::Camera> cameraComponent;
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float cameraAnimationTime = 1.0f;
    CameraParameters currentPositionParameters;

    void Awake() override;
    void OnDestroy() override;

    CameraBehaviourBase* CurrentCameraBehaviour() const { return currentCameraBehaviour; }
    const CameraBehavioursBlendingAnimation& CurrentCameraBlending() const { return currentCameraBlending; }
    const Animations::CameraParametersAnimation* CameraParametersAnimation() const { return cameraParametersAnimation.get(); }
    bool RenderEnabled() const { return cameraComponent && cameraComponent->enabled(); }
    void SetRenderEnabled(bool value);

    void EnsureInited();
    void SetFov(float fov);
    // Eases the field of view on the animations layer, tracked like the other camera moves.
    void AnimateFov(float fov, float time, Engine::AnimationCurve curve);
    void StopAnimation();
    void ClearCameraBehaviour();
    // The animator does not own behaviours: whoever hands one in keeps it alive while it is in use.
    void SetCameraBehaviour(CameraBehaviourBase* behaviour);
    void BlendCameraBehaviours(CameraBehaviourBase* from, CameraBehaviourBase* to, float blendingTime,
                               Engine::AnimationCurve curve);
    void SetupCameraByParameters(const CameraParameters& target, float transitionTime);
    void SetCameraRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& data, bool animate,
                                      bool clearCameraBehaviour);
    void BlendCameraRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& start,
                                        const CameraOffsetData& finish, float transitionTime, Engine::AnimationCurve curve);
    void MoveCameraToCustomPosition(Engine::Vector3 position, Engine::Quaternion rotation, bool clearCameraBehaviour);
    void MoveCameraToCustomPosition(Engine::Vector3 position, Engine::Quaternion rotation, float time,
                                    Engine::AnimationCurve curve, bool clearCameraBehaviour);

    // The world pose of an offset relative to a target: along its forward with world up, pitched.
    static CameraParameters PoseRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& data,
                                                    float fieldOfView);

private:
    void StartTimedMove(const CameraParameters& target, float time, Engine::AnimationCurve curve);
    void OnBlendCompleted();

    std::unique_ptr<Animations::CameraParametersAnimation> cameraParametersAnimation;
    std::unique_ptr<Animations::CameraFovAnimation> cameraFovAnimation;
    CameraBehaviourBase* currentCameraBehaviour = nullptr;
    CameraBehaviourBase* blendTarget = nullptr;
    bool inited = false;
    CameraBehavioursBlendingAnimation currentCameraBlending;
};

} // namespace Tarvo::Velorun
