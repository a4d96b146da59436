#pragma once

#include "engine/core/SceneManager.h"

#include <memory>
#include <string>

namespace Tarvo::Velorun::Startup {

// Loads the main scene and hands over to the level set-up once that very scene has loaded.
class MainSceneStartup : public std::enable_shared_from_this<MainSceneStartup> {
public:
    explicit MainSceneStartup(std::string sceneName) : mainSceneName(std::move(sceneName)) {}

    // The subscription keeps this object alive until the main scene has loaded.
    void Start();

private:
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

    std::string mainSceneName;
    int sceneLoadedSubscription = 0;
};

} // namespace Tarvo::Velorun::Startup
