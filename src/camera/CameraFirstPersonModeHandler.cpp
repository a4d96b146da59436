/*
 * Hides the player's car renderers while enabled and turns the interior pivot and the steering
 * wheel each frame. OnEnable records the renderers it switches off, and OnDisable switches on just
 * those.
 */
#include "src/camera/CameraFirstPersonModeHandler.h"

#include "src/cars/PlayerCarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Tarvo::Velorun {

PlayerCarActor* CameraFirstPersonModeHandler::car() { return PlayerCarActor::Current(); }

void CameraFirstPersonModeHandler::OnEnable() {
    PlayerCarActor* playerCar = car();
    if (!playerCar) return;
    // Renderers someone else switched off stay off when the overlay goes.
    for (Engine::MeshRenderer* renderer : playerCar->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        if (!renderer->enabled()) continue;
        renderer->SetEnabled(false);
        hiddenCarRenderers.emplace_back(renderer);
    }
}

void CameraFirstPersonModeHandler::OnDisable() {
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : hiddenCarRenderers)
        if (renderer) renderer->SetEnabled(true);
    // Without this, the next hide would also restore renderers from an earlier showing.
    hiddenCarRenderers.clear();
}

void CameraFirstPersonModeHandler::Update() {
    PlayerCarActor* playerCar = car();
    if (!playerCar || !carInnerRotatePivot || !parentCam) return;
    const float deltaTime = Engine::Time::deltaTime();
    // Each frame closes a share of the remaining angle: at 0.02 seconds per frame, 0.02 * 3 = 0.06
    // of it.
    carInnerRotatePivot->SetRotation(Engine::Quaternion::Slerp(
        carInnerRotatePivot->rotation(), playerCar->transform()->rotation(), deltaTime * InnerSalonRotationSlerpSpeed));
    if (!steeringWheel) return;
    Engine::Vector3 angles = steeringWheel->localEulerAngles();
    // Only z is eased back to zero, by the shorter way round: from 350 it goes up towards 360.
    angles.z = Engine::Mathf::LerpAngle(angles.z, 0.0f, deltaTime);
    steeringWheel->SetLocalEulerAngles(angles);
}

} // namespace Tarvo::Velorun
