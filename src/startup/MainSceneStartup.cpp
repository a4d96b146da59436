/*
 * Subscribes to scene loads, requests the main scene and, on its arrival, unsubscribes and runs
 * the initial level set-up.
 */
#include "src/startup/MainSceneStartup.h"

#include "src/flow/LevelSetupUtility.h"

#include "engine/core/Debug.h"

namespace Tarvo::Velorun::Startup {

void MainSceneStartup::Start() {
    // Subscribed before LoadScene so that the load cannot be missed; shared_from_this requires
    // that a shared_ptr already owns this object.
    sceneLoadedSubscription = Engine::SceneManager::AddSceneLoadedListener(
        [self = shared_from_this()](Engine::Scene& scene, Engine::LoadSceneMode mode) { self->OnSceneLoaded(scene, mode); });
    Engine::SceneManager::LoadScene(mainSceneName, Engine::LoadSceneMode::Single);
}

void MainSceneStartup::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode /*mode*/) {
    Engine::Debug::Log("sceneName:  " + scene.name() + "mainSceneName:  " + mainSceneName);
    // Loads of other scenes leave the subscription in place.
    if (scene.name() != mainSceneName) return;
    Engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedSubscription);
    LevelSetupUtility::PerfromInitialSetup();
}

} // namespace Tarvo::Velorun::Startup
