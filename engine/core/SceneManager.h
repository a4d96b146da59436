#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that finishes on a later frame.
class AsyncOperation {
public:
    bool isDone() const { return done; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    bool done = false;
    std::vector<std::function<void()>> callbacks;
};

// Scenes are builders registered by name. Loading builds the scene's objects; in single mode every
// object of the old scenes that is not persistent is destroyed first.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using SceneUnloadedListener = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool IsSceneRegistered(std::string_view name);

    // Builds the scene now (the first scene of a run, tests).
    static Scene* LoadSceneImmediate(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Both finish at the start of the next frame.
    static std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        return LoadScene(name, mode);
    }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Keeps the object (a root) alive across single-mode loads.
    static void DontDestroyOnLoad(GameObject* object);

    static int AddSceneLoadedListener(SceneLoadedListener listener);
    static void RemoveSceneLoadedListener(int id);
    static int AddSceneUnloadedListener(SceneUnloadedListener listener);
    static void RemoveSceneUnloadedListener(int id);

    // Main loop: runs the loads and unloads requested before this frame.
    static void ProcessPending();
    // Drops every scene, object and listener (shutdown and test teardown); registrations stay.
    static void Reset();

private:
    static void Unload(Scene* scene);
};

} // namespace Engine
