#include "content/race/RaceView.h"

#include "content/levels/LevelLighting.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/Action.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/level/RaceSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Tarvo::Velorun {

RaceView::RaceView(const RaceSession& session) : level(session.LevelObject()->GetComponent<LevelPrefabConfig>()) {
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
    if (PlayerCarActor* player = PlayerCarActor::Current()) {
        follow = std::make_unique<FollowCarCameraBehaviour>(*player, CameraParameters::Instance().Data, *level->RoadSlicesMap());
        animator->SetCameraBehaviour(follow.get());
    }
    The::EventManager().PlayerFinished.Subscribe(Action<>(this, &RaceView::OnPlayerFinished));
}

RaceView::~RaceView() {
    The::EventManager().PlayerFinished.Unsubscribe(Action<>(this, &RaceView::OnPlayerFinished));
    if (animator) animator->ClearCameraBehaviour();
    Engine::Destroy(cameraObject);
    Engine::Destroy(sunObject);
}

void RaceView::OnPlayerFinished() {
    animator->SetupCameraByParameters(level->FinishCameraPositionRef().GetCameraParametersByCurrentAspect(), FinishTransitionTime);
}

} // namespace Tarvo::Velorun
