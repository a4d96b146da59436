/*
 * Builds the sun and the main camera of a race, then steers the camera between three views: behind
 * the car, at the driver's seat and at the finish. The animator is given plain pointers to
 * behaviours this view owns, so the constructor creates both before handing one over and the
 * destructor detaches them before they are freed. ToggleCameraMode swaps the views until
 * PlayerFinished arrives; from then on it refuses.
 */
#include "content/race/RaceView.h"

#include "content/camera/CameraFirstPersonInterior.h"
#include "content/levels/LevelLighting.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"
#include "src/camera/CameraFirstPersonModeHandler.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/Action.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/race/RaceSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Tarvo::Velorun {

RaceView::RaceView(const RaceSession& session, bool startInFirstPerson)
    : level(session.LevelObject()->GetComponent<LevelPrefabConfig>()) {
    sunObject = Engine::GameObject::Create("Sun");
    LevelLighting::ApplyLightingSettings(session.LevelListEntry(), sunObject->AddComponent<Engine::Light>());

    cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
    if (level->PerLayerCullingConfig()) {
        PerLayerCullingConfig culling = *level->PerLayerCullingConfig();
        culling.ApplyCurrentSettings(*camera);
    }
    animator = cameraObject->AddComponent<CameraAnimator>();
    cameraObject->AddComponent<CameraBlur>();
    // Without a player car follow stays null, which is what makes ToggleCameraMode return false.
    if (PlayerCarActor* player = PlayerCarActor::Current()) {
        const RoadSlicesMap& road = *level->RoadSlicesMap();
        follow = std::make_unique<FollowCarCameraBehaviour>(*player, CameraParameters::Instance().Data, road);
        firstPerson =
            std::make_unique<FollowCarFirstPersonCameraBehaviour>(*player, CameraParameters::FirstPersonInstance().Data, road);
        interior = Content::CameraFirstPersonInterior::Create(*camera);
        animator->SetCameraBehaviour(follow.get());
        // Has to come last, since the toggle hands over firstPerson and switches interior, both
        // set just above.
        if (startInFirstPerson) ToggleCameraMode();
    }
    The::EventManager().PlayerFinished.Subscribe(Action<>(this, &RaceView::OnPlayerFinished));
}

RaceView::~RaceView() {
    // Rebuilt from the same object and method as the subscription; left subscribed, the event
    // would call into a destroyed view.
    The::EventManager().PlayerFinished.Unsubscribe(Action<>(this, &RaceView::OnPlayerFinished));
    if (animator) animator->ClearCameraBehaviour();
    Engine::Destroy(cameraObject);
    Engine::Destroy(sunObject);
}

bool RaceView::ToggleCameraMode() {
    if (!follow || finished) return false;
    firstPersonMode = !firstPersonMode;
    animator->SetCameraBehaviour(firstPersonMode ? firstPerson.get() : follow.get());
    interior->gameObject()->SetActive(firstPersonMode);
    return true;
}

void RaceView::OnPlayerFinished() {
    // The finish view is seen from outside the car.
    if (firstPersonMode) ToggleCameraMode();
    // Set only after the toggle above, which would refuse once this is true and leave the car's
    // interior showing in the finish view.
    finished = true;
    animator->SetupCameraByParameters(level->FinishCameraPositionRef().GetCameraParametersByCurrentAspect(), FinishTransitionTime);
}

} // namespace Tarvo::Velorun
