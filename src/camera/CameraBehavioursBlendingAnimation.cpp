/*
 * Runs a timed blend between two behaviours. Start hands both the camera and joins an update
 * layer, each update calculates both poses and writes their mix to the camera, and the end of the
 * time calls the completion and stops. LevelCleared or the destructor can end it earlier.
 */
#include "src/camera/CameraBehavioursBlendingAnimation.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLayersManager.h"

namespace Tarvo::Velorun {

void CameraBehavioursBlendingAnimation::Start(CameraBehaviourBase* fromBehaviour, CameraBehaviourBase* toBehaviour,
                                              Engine::Camera* targetCamera, float time, Engine::AnimationCurve curve,
                                              EUpdateLayer layer, Action<> completion) {
    if (isActive) return;
    from = fromBehaviour;
    to = toBehaviour;
    camera = targetCamera;
    animationTime = time;
    animationCurve = std::move(curve);
    updateLayer = layer;
    completionCallback = std::move(completion);
    for (CameraBehaviourBase* behaviour : {from, to}) {
        behaviour->SetCamera(targetCamera);
        behaviour->Enable(true);
    }
    timer = 0.0f;
    UpdateLayerEnumExtensions::AddToUpdate(updateLayer, this);
    isActive = true;
    The::EventManager().LevelCleared.Subscribe(Action<>(this, &CameraBehavioursBlendingAnimation::Stop));
}

void CameraBehavioursBlendingAnimation::UpdateObject(float deltaTime) {
    if (!isActive) return;
    timer += deltaTime;
    // With a time of 2, a timer of 0.5 evaluates the curve at 0.25. A time of zero or less
    // evaluates it at 1, and the blend ends on this update.
    const float weight = animationCurve.Evaluate(animationTime > 0.0f ? timer / animationTime : 1.0f);
    const Velorun::CameraData a = from->CalculateCameraData(deltaTime);
    const Velorun::CameraData b = to->CalculateCameraData(deltaTime);
    if (camera) Velorun::CameraData::Lerp(a, b, weight).Apply(*camera);
    if (timer < animationTime) return;
    // The completion runs before Stop, since Stop clears the callback.
    if (completionCallback) completionCallback();
    Stop();
}

void CameraBehavioursBlendingAnimation::Stop() {
    if (!isActive) return;
    isActive = false;
    completionCallback = nullptr;
    // Stop also runs from the destructor, when the layers manager may already be gone.
    if (UpdateLayersManager::Instance()) UpdateLayerEnumExtensions::RemoveFromUpdate(updateLayer, this);
    The::EventManager().LevelCleared.Unsubscribe(Action<>(this, &CameraBehavioursBlendingAnimation::Stop));
}

} // namespace Tarvo::Velorun
