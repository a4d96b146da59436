#pragma once

#include "src/core/Action.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {
class Scene;
}

namespace Tarvo::Velorun {

class RenderScene;

// Loads a render scene next to the main scene and shares it with every other loader of the same scene.
// The loaders of a shared scene are counted: an unload lets go of this loader's share, and the scene is
// unloaded with the last one. A loader that is destroyed lets go without unloading, so the scene stays
// for the next loader to take.
class RenderSceneLoader : public Engine::Behaviour {
public:
    struct SceneId {
        std::string scenePath;
        int seed = 0;

        // The scene's name: the file name of its path without the extension.
        std::string Path() const;
        int Seed() const { return seed; }
        bool operator==(const SceneId& other) const = default;
    };
    struct SceneIdHash {
        std::size_t operator()(const SceneId& id) const { return static_cast<std::size_t>(id.seed); }
    };

    // A render scene loaded or being loaded.
    struct SharedScene {
        // Empty while the load runs.
        Engine::Ref<RenderScene> scene;
        // The engine scene it came in; 0 while the load runs.
        int sceneHandle = 0;
        int users = 0;
        bool failed = false;
    };
    using SceneDictionary = std::unordered_map<SceneId, std::shared_ptr<SharedScene>, SceneIdHash>;

    SceneId Scene;
    // Copies of one scene with different seeds are stacked this far apart per seed unit, upwards.
    float seedOffsetFactor = 50.0f;

    static const SceneDictionary& SceneDict() { return Dict(); }

    bool IsLoading() const { return m_IsLoading; }
    bool IsUnloading() const { return m_IsUnloading; }
    // A load has completed and this loader has not let go of the scene since.
    bool IsLoaded() const { return m_IsLoaded; }
    RenderScene* CurrentRenderScene() const { return m_CurrentRenderScene.Get(); }

    void Load(Action<> onFinish = nullptr);
    void Unload(Action<> onFinish = nullptr);
    // onFinish runs once the scene is there (IsLoaded still false inside it); not when the load fails
    // (logged) or the loader lets go meanwhile.
    Engine::Routine LoadingRoutine(Action<> onFinish);
    // onFinish runs once this loader has let go, and the scene is unloaded if it was the last user.
    Engine::Routine UnloadingRoutine(Action<> onFinish);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static SceneDictionary& Dict();
    static void StartSceneLoad(const SceneId& id, const std::shared_ptr<SharedScene>& shared, float offsetFactor);
    static void TakeLoadedScene(const SceneId& id, SharedScene& shared, float offsetFactor);
    // The newest loaded scene of that name that no entry holds yet.
    static Engine::Scene* FindUnclaimedScene(const std::string& name);
    static bool IsGone(const SharedScene& shared) { return shared.sceneHandle != 0 && !shared.scene; }

    // Joins the entry for Scene, starting its load when there is none.
    void TakeShare();
    // Lets go of this loader's share and forgets the scene.
    void Forget();
    void OnAnySceneUnloaded(Engine::Scene& scene);

    std::shared_ptr<SharedScene> m_Share;
    SceneId m_ShareId;
    Engine::Ref<RenderScene> m_CurrentRenderScene;
    bool m_IsLoading = false;
    bool m_IsUnloading = false;
    bool m_IsLoaded = false;
    int m_UnloadListener = 0;
};

} // namespace Tarvo::Velorun
