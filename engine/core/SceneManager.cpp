/*
 * Keeps the registered scene builders and the scenes built from them, all in one shared state
 * object. A load finds the builder by name, makes a new scene active, runs the builder into it and
 * then tells the loaded listeners; an unload destroys the scene's root objects through World
 * before the scene itself goes. Requests from LoadScene and UnloadSceneAsync wait in a queue until
 * ProcessPending drains it in order. Objects that must outlive a single-mode load move to a
 * persistent scene held apart from the list.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Ids count up from 1 and a removed id is not handed out again by the same list: after two adds
// and Remove(1), the next id is 3.
template <class Listener>
struct ListenerList {
    std::vector<std::pair<int, Listener>> entries;
    int nextId = 1;

    int Add(Listener l) {
        entries.emplace_back(nextId, std::move(l));
        return nextId++;
    }
    void Remove(int id) {
        std::erase_if(entries, [id](const auto& e) { return e.first == id; });
    }
    // Since it walks a copy, a listener removed by an earlier one still gets this call, and one
    // added meanwhile waits for the next.
    template <class... Args>
    void Notify(Args&... args) {
        const auto snapshot = entries;  // a listener may unsubscribe itself
        for (const auto& e : snapshot) e.second(args...);
    }
};

struct PendingOperation {
    bool load;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Held outside scenes, so single-mode unloading, sceneCount and lookup by name pass it over.
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    int nextHandle = 1;
    ListenerList<SceneManager::SceneLoadedListener> loaded;
    ListenerList<SceneManager::SceneUnloadedListener> unloaded;
    std::vector<PendingOperation> pending;
};

SceneState& State() {
    static SceneState state;
    return state;
}

Scene* NewScene(const std::string& name) {
    SceneState& s = State();
    s.scenes.push_back(std::make_unique<Scene>(name, s.nextHandle++));
    return s.scenes.back().get();
}

void DestroyRoots(Scene* scene) {
    // A copy, because destroying a root takes it out of its scene while this loop runs.
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    for (GameObject* root : roots) World::DestroyImmediate(root);
}

} // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done) callback();
    else callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    // Set first, so a callback that calls OnCompleted again has its new callback run at once
    // instead of being stored.
    done = true;
    auto pending = std::move(callbacks);
    for (auto& c : pending) c();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    State().builders[name] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) { return State().builders.contains(name); }

Scene* SceneManager::LoadSceneImmediate(const std::string& name, LoadSceneMode mode) {
    SceneState& s = State();
    auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!s.scenes.empty()) Unload(s.scenes.front().get());
    }
    Scene* scene = NewScene(name);
    // Objects made by the builder land in the new scene.
    Scene* previousActive = s.active;
    s.active = scene;
    builder->second(*scene);
    scene->loaded = true;
    // An additive load hands the active role back: with A active, loading B ends with A active;
    // with no active scene, B keeps it.
    if (mode == LoadSceneMode::Additive && previousActive) s.active = previousActive;
    s.loaded.Notify(*scene, mode);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({true, name, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({false, name, LoadSceneMode::Additive, operation});
    return operation;
}

// Listeners get the scene after its roots are destroyed but while it is still in the list. If it
// was active, the oldest remaining scene takes over, or none.
void SceneManager::Unload(Scene* scene) {
    SceneState& s = State();
    DestroyRoots(scene);
    scene->loaded = false;
    s.unloaded.Notify(*scene);
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [scene](const auto& p) { return p.get() == scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
}

void SceneManager::ProcessPending() {
    SceneState& s = State();
    while (!s.pending.empty()) {
        std::vector<PendingOperation> batch;
        // Builders, listeners and completion callbacks may queue more requests; they land in the
        // emptied queue, not in the batch being walked, and the outer loop runs them in this same
        // call.
        batch.swap(s.pending);
        for (PendingOperation& op : batch) {
            if (op.load) {
                LoadSceneImmediate(op.name, op.mode);
            } else if (Scene* scene = GetSceneByName(op.name)) {
                Unload(scene);
            } else {
                Debug::LogError("Scene '" + op.name + "' cannot be unloaded because it is not loaded");
            }
            // Runs after a failed request too, so isDone means handled, not succeeded.
            op.operation->Complete();
        }
    }
}

Scene* SceneManager::GetActiveScene() {
    SceneState& s = State();
    if (!s.active) {
        // Objects made before any scene was loaded go to an untitled scene.
        s.active = NewScene("Untitled");
        s.active->loaded = true;
    }
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    State().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : State().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(State().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = State().scenes;
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    SceneState& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", s.nextHandle++);
        s.persistent->loaded = true;
    }
    // Given a child, this moves the root of its hierarchy.
    object->transform()->root()->gameObject()->SetScene(s.persistent.get());
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) { return State().loaded.Add(std::move(listener)); }
void SceneManager::RemoveSceneLoadedListener(int id) { State().loaded.Remove(id); }
int SceneManager::AddSceneUnloadedListener(SceneUnloadedListener listener) { return State().unloaded.Add(std::move(listener)); }
void SceneManager::RemoveSceneUnloadedListener(int id) { State().unloaded.Remove(id); }

void SceneManager::Reset() {
    // Goes first, while the scenes that the objects still point to exist.
    World::DestroyAll();
    SceneState& s = State();
    s.scenes.clear();
    s.persistent.reset();
    s.active = nullptr;
    s.loaded = {};
    s.unloaded = {};
    s.pending.clear();
}

} // namespace Engine
