/*
 * Registers the game's prefabs and scenes without building the scenes: the start-up and main
 * scenes each come with a callback that fills them when they are loaded. The main scene's callback
 * relies on the canvas prefab registered here.
 */
#include "content/scenes/GameScenes.h"

#include "content/cars/CarBodies.h"
#include "content/cars/CarPrefabs.h"
#include "content/levels/LevelPrefabs.h"
#include "content/render_scenes/RenderScenes.h"
#include "content/scenes/MainScene.h"
#include "content/ui/GameCanvas.h"
#include "content/ui/LoggerPrefab.h"
#include "content/vfx/VFXPrefabs.h"
#include "src/startup/EnterPoint.h"
#include "src/level/GameLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Tarvo::Velorun::Content {

void RegisterGameContent() {
    // Comes first because the render scenes need the layers named before they are registered.
    GameLayers::Register();
    LevelPrefabs::RegisterAll();
    CarPrefabs::RegisterAll();
    CarBodies::RegisterAll();
    RenderScenes::RegisterAll();
    VFXPrefabs::RegisterAll();
    LoggerPrefab::RegisterAll();
    GameCanvas::RegisterAll();
    Engine::SceneManager::RegisterScene(StartupSceneName, [](Engine::Scene&) {
        Engine::GameObject::Create("EnterPoint")->AddComponent<Startup::EnterPoint>();
    });
    // The level itself arrives through the level set-up once the scene has loaded.
    Engine::SceneManager::RegisterScene(MainSceneName, [](Engine::Scene&) { MainScene::Build(); });
}

} // namespace Tarvo::Velorun::Content
