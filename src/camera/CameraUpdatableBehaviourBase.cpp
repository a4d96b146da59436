/*
 * Joins or leaves the update layer as calculate-only mode changes. Outside that mode a layer
 * update computes a pose and applies it to the camera; in that mode the object is unregistered and
 * the pose is left to whoever calls CalculateCameraData.
 */
#include "src/camera/CameraUpdatableBehaviourBase.h"

#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/core/UpdateLayersManager.h"

namespace Tarvo::Velorun {

CameraUpdatableBehaviourBase::~CameraUpdatableBehaviourBase() {
    // The layers may already be gone when the game shuts down.
    if (registered && UpdateLayersManager::Instance()) Register(false);
}

void CameraUpdatableBehaviourBase::Disable() { Register(false); }

void CameraUpdatableBehaviourBase::ToggleCalculateOnlyMode(bool calculateOnlyModeEnabled) {
    CameraBehaviourBase::ToggleCalculateOnlyMode(calculateOnlyModeEnabled);
    Register(!calculateOnlyModeEnabled);
}

void CameraUpdatableBehaviourBase::UpdateObject(float deltaTime) {
    const Velorun::CameraData pose = CalculateCameraData(deltaTime);
    if (camera) pose.Apply(*camera);
}

void CameraUpdatableBehaviourBase::Register(bool shouldUpdate) {
    // Repeated calls with the same state stop here, so the object is not added twice or removed
    // when absent.
    if (registered == shouldUpdate) return;
    registered = shouldUpdate;
    if (shouldUpdate) UpdateLayerEnumExtensions::AddToUpdate(updateLayer, this);
    else UpdateLayerEnumExtensions::RemoveFromUpdate(updateLayer, this);
}

} // namespace Tarvo::Velorun
