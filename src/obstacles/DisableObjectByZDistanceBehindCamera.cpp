/*
 * Takes the main camera's transform once in Awake and compares depths in LateUpdate: with a limit
 * of 20, a camera at z 50 switches off an object at z 29.
 */
#include "src/obstacles/DisableObjectByZDistanceBehindCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Tarvo::Velorun {

void DisableObjectByZDistanceBehindCamera::Awake() {
    if (Engine::Camera* camera = Engine::Camera::main()) mainCameraTransform = camera->transform();
}

void DisableObjectByZDistanceBehindCamera::LateUpdate() {
    if (!mainCameraTransform) return;
    if (mainCameraTransform->position().z - transform()->position().z > zDistanceToDisable) gameObject()->SetActive(false);
}

} // namespace Tarvo::Velorun
