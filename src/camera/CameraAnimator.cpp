/*
 * Moves the main camera by setting its pose at once, by a timed animation, or by handing it to a
 * behaviour or a blend of two. A request aimed at a target is first turned into a world pose,
 * which is then written straight to the camera or passed through MoveCameraToCustomPosition to
 * StartTimedMove. Behaviours run outside that path: the animator disables the current one, hands
 * the camera on, and records the new one when a blend completes. Camera moves call EnsureInited
 * first, so they can come before Awake.
 */
#include "src/camera/CameraAnimator.h"

#include "src/camera/CameraBehaviourBase.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/UpdateLayerEnumExtensions.h"

#include "engine/core/GameObject.h"

namespace Tarvo::Velorun {

void CameraAnimator::Awake() {
    MonoObjectWithStaticReference::Awake();
    if (IsOtherInstanceExists()) return;
    EnsureInited();
    The::EventManager().WorldCameraRenderRequested.Subscribe(Action<bool>(this, &CameraAnimator::SetRenderEnabled));
}

void CameraAnimator::OnDestroy() {
    The::EventManager().WorldCameraRenderRequested.Unsubscribe(Action<bool>(this, &CameraAnimator::SetRenderEnabled));
    currentCameraBlending.Stop();
    cameraParametersAnimation.reset();
    cameraFovAnimation.reset();
}

void CameraAnimator::EnsureInited() {
    if (inited) return;
    // Set before the lookup, so a missing camera is logged once and not on every call. The
    // animations are then still created, with a null target.
    inited = true;
    if (!cameraComponent) cameraComponent = GetComponent<Engine::Camera>();
    if (!cameraComponent) Engine::Debug::LogError("CameraAnimator has no camera on its object");
    cameraParametersAnimation = std::make_unique<Animations::CameraParametersAnimation>(cameraComponent.Get());
    cameraFovAnimation = std::make_unique<Animations::CameraFovAnimation>(cameraComponent.Get());
}

void CameraAnimator::SetRenderEnabled(bool value) {
    if (cameraComponent) cameraComponent->SetEnabled(value);
}

void CameraAnimator::SetFov(float fov) {
    EnsureInited();
    if (cameraComponent) cameraComponent->SetFieldOfView(fov);
}

void CameraAnimator::AnimateFov(float fov, float time, Engine::AnimationCurve curve) {
    EnsureInited();
    cameraFovAnimation->Stop();
    cameraFovAnimation->Start(time, std::move(curve), fov, UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Animations),
                              true);
}

void CameraAnimator::StopAnimation() {
    // Reaches only the pose move; an ease started by AnimateFov keeps running. The null test lets
    // this be called before EnsureInited.
    if (cameraParametersAnimation && cameraParametersAnimation->IsActive()) cameraParametersAnimation->Stop();
}

void CameraAnimator::ClearCameraBehaviour() {
    if (!currentCameraBehaviour) return;
    currentCameraBehaviour->Disable();
    currentCameraBehaviour = nullptr;
}

void CameraAnimator::SetCameraBehaviour(CameraBehaviourBase* behaviour) {
    EnsureInited();
    // The old behaviour is disabled before the new one is enabled, so passing the current
    // behaviour again restarts it instead of leaving it off.
    if (currentCameraBehaviour) currentCameraBehaviour->Disable();
    currentCameraBlending.Stop();
    currentCameraBehaviour = behaviour;
    if (!behaviour) return;
    behaviour->SetCamera(cameraComponent.Get());
    behaviour->Enable(false);
}

void CameraAnimator::BlendCameraBehaviours(CameraBehaviourBase* from, CameraBehaviourBase* to, float blendingTime,
                                           Engine::AnimationCurve curve) {
    EnsureInited();
    // This must come before the blend starts: Start enables both behaviours, and if from is the
    // current one, disabling it afterwards would switch it off again.
    if (currentCameraBehaviour) currentCameraBehaviour->Disable();
    // Start ignores a call while a blend is active, so the old blend has to end first.
    currentCameraBlending.Stop();
    // Kept aside because the completion callback takes no arguments. Until it runs,
    // CurrentCameraBehaviour still returns the previous behaviour.
    blendTarget = to;
    currentCameraBlending.Start(from, to, cameraComponent.Get(), blendingTime, std::move(curve), EUpdateLayer::Physics,
                                Action<>(this, &CameraAnimator::OnBlendCompleted));
}

void CameraAnimator::OnBlendCompleted() {
    currentCameraBehaviour = blendTarget;
    if (currentCameraBehaviour) currentCameraBehaviour->ToggleCalculateOnlyMode(false);
}

void CameraAnimator::SetupCameraByParameters(const CameraParameters& target, float transitionTime) {
    EnsureInited();
    ClearCameraBehaviour();
    StartTimedMove(target, transitionTime, animationCurve);
}

CameraParameters CameraAnimator::PoseRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& data,
                                                         float fieldOfView) {
    // LookRotation uses world up, so the target's roll does not tilt the view. The pitch is
    // multiplied on the right to turn about the camera's own x axis.
    const Engine::Quaternion rotation =
        Engine::Quaternion::LookRotation(target.forward(), Engine::Vector3::up()) * data.Rotation();
    // For an unrotated, unscaled target at (10, 0, 0), an offset of (0, 3, -6) gives (10, 3, -6).
    return {target.TransformPoint(data.CameraOffset()), rotation, fieldOfView};
}

void CameraAnimator::SetCameraRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& data,
                                                  bool animate, bool clearCameraBehaviour) {
    EnsureInited();
    if (!cameraComponent) return;
    const CameraParameters pose = PoseRelativeToTransform(target, data, cameraComponent->fieldOfView());
    if (animate) {
        MoveCameraToCustomPosition(pose.position, pose.rotation, clearCameraBehaviour);
        return;
    }
    // A running timed move would overwrite the pose on its next update.
    StopAnimation();
    if (clearCameraBehaviour) ClearCameraBehaviour();
    cameraComponent->transform()->SetPosition(pose.position);
    cameraComponent->transform()->SetRotation(pose.rotation);
}

void CameraAnimator::BlendCameraRelativeToTransform(const Engine::Transform& target, const CameraOffsetData& start,
                                                    const CameraOffsetData& finish, float transitionTime,
                                                    Engine::AnimationCurve curve) {
    // The snap comes first because StartTimedMove takes the camera's present pose as its
    // beginning. Both offsets are resolved during this call, so later movement of the target is
    // not followed.
    SetCameraRelativeToTransform(target, start, false, true);
    if (!cameraComponent) return;
    const CameraParameters pose = PoseRelativeToTransform(target, finish, cameraComponent->fieldOfView());
    MoveCameraToCustomPosition(pose.position, pose.rotation, transitionTime, std::move(curve), true);
}

void CameraAnimator::MoveCameraToCustomPosition(Engine::Vector3 position, Engine::Quaternion rotation,
                                                bool clearCameraBehaviour) {
    MoveCameraToCustomPosition(position, rotation, cameraAnimationTime, animationCurve, clearCameraBehaviour);
}

void CameraAnimator::MoveCameraToCustomPosition(Engine::Vector3 position, Engine::Quaternion rotation, float time,
                                                Engine::AnimationCurve curve, bool clearCameraBehaviour) {
    EnsureInited();
    if (!cameraComponent) return;
    if (clearCameraBehaviour) ClearCameraBehaviour();
    StartTimedMove({position, rotation, cameraComponent->fieldOfView()}, time, std::move(curve));
}

void CameraAnimator::StartTimedMove(const CameraParameters& target, float time, Engine::AnimationCurve curve) {
    StopAnimation();
    if (!cameraComponent) return;
    // Holds the destination of the latest timed move, not where the camera is now.
    currentPositionParameters = target;
    cameraParametersAnimation->Start(time, std::move(curve),
                                     Animations::GetLerpToData(CameraParameters(*cameraComponent), target),
                                     UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::Animations), true);
}

} // namespace Tarvo::Velorun
