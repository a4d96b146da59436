/*
 * Fills the main scene with what is there before a level arrives: a camera rig, a light and a boss
 * cut-scene with its figure, then the game's canvas. BuildStage makes the world objects alone, and
 * Build adds the canvas to them.
 */
#include "content/scenes/MainScene.h"

#include "content/camera/CameraFirstPersonInterior.h"
#include "content/scenes/StarterFigure.h"
#include "content/ui/GameCanvas.h"
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraBlur.h"
#include "src/flow/BossCutScene.h"

#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun::Content {
namespace {

void BuildCameraRig() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create(MainScene::CameraObjectName);
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
    cameraObject->AddComponent<CameraAnimator>();
    cameraObject->AddComponent<CameraBlur>();
    // Goes under the camera, so the camera component has to exist first.
    CameraFirstPersonInterior::Create(*camera);
}

void BuildBossCutScene() {
    // Built inactive-ready: the cut-scene hides itself when it wakes and shows only for a boss's arrival.
    Engine::GameObject* root = Engine::GameObject::Create("BossCutScene");
    Engine::Animator* figure = StarterFigure::Create(root->transform());
    // Beside the road ahead of the grid, facing the cars.
    figure->transform()->SetLocalPosition({MainScene::FigureLateralOffset, 0.0f, 0.0f});
    figure->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Created without a parent, so it stays active when the cut-scene's root is hidden.
    Engine::GameObject* target = Engine::GameObject::Create("CameraTarget");
    auto* cutScene = root->AddComponent<BossCutScene>();
    cutScene->dummyAnim = figure;
    cutScene->cameraTarget = target->transform();
    // Both trigger names come from StarterFigure, which also made the animator, so what the
    // cut-scene fires matches the figure it drives.
    cutScene->arriveTrigger = StarterFigure::ArriveTrigger;
    cutScene->dummyCountdownTrigger = StarterFigure::CountdownTrigger;
}

} // namespace

void MainScene::BuildStage() {
    BuildCameraRig();
    Engine::GameObject::Create(SunObjectName)->AddComponent<Engine::Light>();
    BuildBossCutScene();
}

void MainScene::Build() {
    BuildStage();
    // Needs the canvas prefab to be registered already, which RegisterGameContent sees to before
    // it registers this scene.
    Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(GameCanvas::Path));
}

} // namespace Tarvo::Velorun::Content
