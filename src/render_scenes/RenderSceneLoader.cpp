/*
 * Loads scenes additively and shares them through a static dictionary keyed by path and seed. Load
 * joins or creates an entry, waits until it has a scene or has failed, then calls back. Unload
 * gives the share back and removes the engine scene when no user is left. A share can vanish
 * during a wait, so the routines keep their own copy and compare it with m_Share afterwards. A
 * listener for unloaded scenes clears entries whose scene was removed by other code.
 */
#include "src/render_scenes/RenderSceneLoader.h"

#include "src/core/SingletonRegistry.h"
#include "src/render_scenes/RenderScene.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <filesystem>

namespace Tarvo::Velorun {

namespace {

bool s_ResetRegistered = false;

// Drops the entry only while it is still the one for that id.
void DropEntry(RenderSceneLoader::SceneDictionary& dict, const RenderSceneLoader::SceneId& id,
               const RenderSceneLoader::SharedScene& shared) {
    const auto it = dict.find(id);
    // A newer load may have taken the same id meanwhile, and its entry must stay.
    if (it != dict.end() && it->second.get() == &shared) dict.erase(it);
}

} // namespace

// "RenderScenes/GarageCarScene" gives "GarageCarScene", the name the scene manager is asked for.
std::string RenderSceneLoader::SceneId::Path() const { return std::filesystem::path(scenePath).stem().string(); }

RenderSceneLoader::SceneDictionary& RenderSceneLoader::Dict() {
    static SceneDictionary dict;
    if (!s_ResetRegistered) {
        s_ResetRegistered = true;
        // The reset empties the dictionary and clears the flag, so the next use registers again.
        // Loaders that still hold a share keep it alive through their own pointer.
        SingletonRegistry::RegisterReset([] {
            Dict().clear();
            s_ResetRegistered = false;
        });
    }
    return dict;
}

void RenderSceneLoader::Load(Action<> onFinish) { StartCoroutine(LoadingRoutine(std::move(onFinish))); }

void RenderSceneLoader::Unload(Action<> onFinish) { StartCoroutine(UnloadingRoutine(std::move(onFinish))); }

Engine::Routine RenderSceneLoader::LoadingRoutine(Action<> onFinish) {
    // A held share is given up if Scene was changed since, if its load failed or if its scene was
    // destroyed. Otherwise a repeated Load reuses it without counting this loader twice.
    if (m_Share && (!(m_ShareId == Scene) || m_Share->failed || IsGone(*m_Share))) Forget();
    if (!m_Share) TakeShare();
    const std::shared_ptr<SharedScene> share = m_Share;
    m_IsLoading = true;
    // Another loader of the same scene may be the one loading it.
    const auto settled = [this, share] { return m_Share != share || share->sceneHandle != 0 || share->failed; };
    if (!settled()) {
        // A named wait: temporaries inside a co_await expression are not safe with every compiler.
        Engine::RoutineAwaiter untilSettled = Engine::Until(settled);
        co_await untilSettled;
    }
    // Still ours but without a scene: the load failed or the scene is already gone. Forget changes
    // m_Share, so the next test ends the routine without calling onFinish.
    if (m_Share == share && !share->scene) Forget();
    if (m_Share != share) {
        m_IsLoading = false;
        co_return;
    }
    // Set before the callback, which may read CurrentRenderScene.
    m_CurrentRenderScene = share->scene;
    if (onFinish) onFinish();
    m_IsLoading = false;
    // The callback may have unloaded or switched scenes, in which case this load no longer counts
    // as loaded.
    m_IsLoaded = m_Share == share;
}

Engine::Routine RenderSceneLoader::UnloadingRoutine(Action<> onFinish) {
    // Both are copied because Forget empties m_Share, while the user count and the entry are still
    // needed below.
    const std::shared_ptr<SharedScene> share = m_Share;
    const SceneId id = m_ShareId;
    Forget();
    SceneDictionary& dict = Dict();
    const auto entry = dict.find(id);
    if (share && share->users == 0 && entry != dict.end() && entry->second == share) {
        // Removed before the wait, so a Load during the unload starts a fresh scene and does not
        // join the one going away.
        dict.erase(entry);
        if (!share->failed && !IsGone(*share)) {
            m_IsUnloading = true;
            const auto operation = Engine::SceneManager::UnloadSceneAsync(id.Path());
            Engine::RoutineAwaiter untilUnloaded = Engine::Until([operation] { return operation->isDone(); });
            co_await untilUnloaded;
            m_IsUnloading = false;
        }
    }
    if (onFinish) onFinish();
}

void RenderSceneLoader::TakeShare() {
    SceneDictionary& dict = Dict();
    auto entry = dict.find(Scene);
    // A failed or destroyed scene can't be joined, so its entry makes way for a new load.
    if (entry != dict.end() && (entry->second->failed || IsGone(*entry->second))) {
        dict.erase(entry);
        entry = dict.end();
    }
    if (entry == dict.end()) {
        entry = dict.emplace(Scene, std::make_shared<SharedScene>()).first;
        // The spacing comes from the loader that starts the load; a different seedOffsetFactor on
        // loaders that join later has no effect.
        StartSceneLoad(Scene, entry->second, seedOffsetFactor);
    }
    m_Share = entry->second;
    m_ShareId = Scene;
    ++m_Share->users;
}

void RenderSceneLoader::StartSceneLoad(const SceneId& id, const std::shared_ptr<SharedScene>& shared, float offsetFactor) {
    const auto operation = Engine::SceneManager::LoadScene(id.Path(), Engine::LoadSceneMode::Additive);
    // The weak pointer keeps the pending load from holding an entry alive that nobody uses any
    // more.
    operation->OnCompleted([id, weak = std::weak_ptr<SharedScene>(shared), offsetFactor] {
        if (const std::shared_ptr<SharedScene> loaded = weak.lock()) TakeLoadedScene(id, *loaded, offsetFactor);
    });
}

void RenderSceneLoader::TakeLoadedScene(const SceneId& id, SharedScene& shared, float offsetFactor) {
    // Scenes with different seeds have the same name, so the name alone does not tell which one
    // has just arrived.
    Engine::Scene* scene = FindUnclaimedScene(id.Path());
    if (!scene) {
        // The engine has said why.
        shared.failed = true;
        DropEntry(Dict(), id, shared);
        return;
    }
    RenderScene* found = nullptr;
    // With the default factor 50, seed 0 stays in place and seed 3 moves up by 150.
    const Engine::Vector3 lift = Engine::Vector3::up() * (offsetFactor * static_cast<float>(id.seed));
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        root->transform()->SetPosition(root->transform()->position() + lift);
        if ((found = root->GetComponentInChildren<RenderScene>(true))) break;
    }
    if (!found) {
        Engine::Debug::LogError("Render scene '" + id.Path() + "' holds no RenderScene");
        shared.failed = true;
        DropEntry(Dict(), id, shared);
        return;
    }
    shared.scene = found;
    // A handle other than 0 is what waiting loaders look for, and with an empty scene it would
    // mean the scene is gone, so it is set after the scene.
    shared.sceneHandle = scene->handle();
}

Engine::Scene* RenderSceneLoader::FindUnclaimedScene(const std::string& name) {
    const SceneDictionary& dict = Dict();
    // Walks from the last scene to the first, because newly loaded scenes are added at the end.
    for (int i = Engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (scene->name() != name) continue;
        const bool claimed = std::any_of(dict.begin(), dict.end(),
                                         [scene](const auto& entry) { return entry.second->sceneHandle == scene->handle(); });
        if (!claimed) return scene;
    }
    return nullptr;
}

void RenderSceneLoader::Forget() {
    // Resetting the pointer right after the decrement makes a repeated call harmless: the share is
    // counted down once.
    if (m_Share) --m_Share->users;
    m_Share.reset();
    m_CurrentRenderScene = nullptr;
    m_IsLoaded = false;
}

void RenderSceneLoader::OnEnable() {
    m_UnloadListener = Engine::SceneManager::AddSceneUnloadedListener([this](Engine::Scene& scene) { OnAnySceneUnloaded(scene); });
    // Unloaded while this loader was not listening.
    if (m_Share && IsGone(*m_Share)) Forget();
}

void RenderSceneLoader::OnDisable() {
    // Scenes unloaded from here on go unnoticed, which is why OnEnable checks the held share.
    Engine::SceneManager::RemoveSceneUnloadedListener(m_UnloadListener);
    // Deactivating the object ends its routines.
    if (!gameObject()->activeInHierarchy()) m_IsLoading = m_IsUnloading = false;
}

// Lowers the user count so that a later unload by another loader can still reach zero.
void RenderSceneLoader::OnDestroy() { Forget(); }

void RenderSceneLoader::OnAnySceneUnloaded(Engine::Scene& scene) {
    // Entries still loading have handle 0 and are not matched, so a running load keeps its place.
    std::erase_if(Dict(), [&scene](const auto& entry) { return entry.second->sceneHandle == scene.handle(); });
    if (m_Share && m_Share->sceneHandle == scene.handle()) Forget();
}

} // namespace Tarvo::Velorun
