#include "content/render_scenes/RenderScenes.h"

#include "content/render_scenes/PreviewStudio.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/level/Constants.h"
#include "src/render_scenes/PitStopRenderScene.h"
#include "src/render_scenes/PitStopTierAnimation.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/ShopRenderScene.h"
#include "src/render_scenes/SingleObjectRenderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Tarvo::Velorun::Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Out of reach of any track camera; the stages stand apart from one another.
constexpr Vector3 FirstStage{0.0f, -2000.0f, 0.0f};
constexpr float StageSpacing = 500.0f;

// The shadow of one car: a little wider and longer than the largest body.
constexpr float ShadowWidth = 2.7f;
constexpr float ShadowLength = 5.2f;

GameObject* Stage(const char* name, int index) {
    GameObject* stage = GameObject::Create(name);
    stage->transform()->SetPosition(FirstStage + Vector3::right() * (StageSpacing * static_cast<float>(index)));
    return stage;
}

// Where a camera looking at a car standing at floorPosition aims: a little ahead of its middle, since the
// nearer front looks bigger.
Vector3 CarAim(Vector3 floorPosition) { return floorPosition + Vector3{0.0f, PreviewStudio::CarPivotHeight() + 0.1f, 0.3f}; }

void BuildGarageScene() {
    const int layer = Constants::GarageSceneLayer();
    GameObject* stage = Stage("GarageCarStage", 0);
    PreviewStudio::AddCamera(stage, layer, CarAim(Vector3::zero()), 40.0f, 16.0f, 10.0f);
    PreviewStudio::AddLight(stage, layer);
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform()->SetParent(stage->transform(), false);
    pivot->transform()->SetLocalPosition(Vector3::up() * PreviewStudio::CarPivotHeight());
    GameObject* shadow = PreviewStudio::AddFakeShadow(stage, layer, Vector3::zero(), ShadowWidth, ShadowLength);
    auto* scene = stage->AddComponent<SingleObjectRenderScene>();
    scene->Pivot = pivot->transform();
    scene->FakeShadow = shadow;
}

void BuildPitStopScene() {
    const int layer = Constants::PitstopSceneLayer();
    GameObject* stage = Stage("PitStopStage", 1);
    PreviewStudio::AddCamera(stage, layer, CarAim(Vector3::zero()), 55.0f, 14.0f, 10.5f);
    PreviewStudio::AddLight(stage, layer);
    CarVisualConfigurator* car = PreviewStudio::AddCarSlot(stage, "Car", Vector3::zero(), 0.0f);
    PreviewStudio::AddFakeShadow(stage, layer, Vector3::zero(), ShadowWidth, ShadowLength);
    auto* scene = stage->AddComponent<PitStopRenderScene>();
    scene->car = car;
    // Added after the scene, which it takes up when it wakes.
    auto* moves = stage->AddComponent<PitStopTierAnimation>();
    moves->parkedPosition = car->transform()->localPosition();
}

void BuildShopScene() {
    const int layer = Constants::PitstopSceneLayer();
    GameObject* stage = Stage("CarsOfferStage", 2);
    // Two cars side by side, turned alike, the right one a step back. The camera looks at their fronts, so
    // the stage's +x is the picture's left.
    const Vector3 left{1.6f, 0.0f, 0.7f};
    const Vector3 right{-1.6f, 0.0f, -0.7f};
    PreviewStudio::AddCamera(stage, layer, CarAim(Vector3::zero()), 20.0f, 16.0f, 15.0f);
    PreviewStudio::AddLight(stage, layer);
    auto* scene = stage->AddComponent<ShopRenderScene>();
    for (const Vector3& slot : {left, right}) {
        scene->cars.emplace_back(PreviewStudio::AddCarSlot(stage, "Car", slot, -25.0f));
        PreviewStudio::AddFakeShadow(stage, layer, slot, ShadowWidth, ShadowLength);
    }
}

template <void (*Build)()>
void Register(const char* path) {
    Engine::SceneManager::RegisterScene(RenderSceneLoader::SceneId{path}.Path(), [](Engine::Scene&) { Build(); });
}

} // namespace

void RenderScenes::RegisterAll() {
    Register<BuildGarageScene>(GarageScenePath);
    Register<BuildPitStopScene>(PitStopScenePath);
    Register<BuildShopScene>(ShopScenePath);
}

} // namespace Tarvo::Velorun::Content
