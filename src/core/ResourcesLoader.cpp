/*
 * Answers a request from the cache, from a load already running for that path, or with a new load.
 * When a load finishes, OnWrapperCompleted calls the waiting requesters first and then, through
 * LateCompleted, OnResourceLoaded, which moves the path from the running map to the cache.
 * Clearing a load only marks its wrapper and drops it from the map; the request itself still runs
 * to its end.
 */
#include "src/core/ResourcesLoader.h"

namespace Tarvo {

bool ResourcesLoader::Reuse(const std::string& path, const Action<AssetPtr>& onCompleteAction) {
    if (auto cached = loadedResources.find(path); cached != loadedResources.end()) {
        // A cached asset is reported before LoadResourceAsync returns, so callers must be ready
        // for an immediate callback.
        if (onCompleteAction) onCompleteAction(cached->second);
        return true;
    }
    if (auto loading = currentlyLoadingResources.find(path); loading != currentlyLoadingResources.end()) {
        loading->second->notNeededAnymore = false;
        // Joins the running load: two requests for one path before it finishes share one wrapper,
        // and both callbacks hang on it.
        if (onCompleteAction) loading->second->Completed.Subscribe(onCompleteAction);
        return true;
    }
    return false;
}

void ResourcesLoader::StartLoad(const std::string& path, std::shared_ptr<Engine::ResourceRequest> request,
                                Action<AssetPtr> onCompleteAction) {
    auto wrapper = std::make_shared<ResourceRequestWrapper>();
    wrapper->resourcePath = path;
    wrapper->resourceRequest = request;
    if (onCompleteAction) wrapper->Completed.Subscribe(onCompleteAction);
    wrapper->LateCompleted.Subscribe(Action<std::string, AssetPtr>(this, &ResourcesLoader::OnResourceLoaded));
    // Entered before the completion handler is attached, so OnResourceLoaded finds the path to
    // erase even if the request reports at once.
    currentlyLoadingResources[path] = wrapper;
    // The engine keeps the wrapper alive until the load finishes, even after it was cleared here.
    request->OnCompleted([wrapper](Engine::ResourceRequest& done) { OnWrapperCompleted(wrapper, done.asset()); });
}

void ResourcesLoader::OnWrapperCompleted(const std::shared_ptr<ResourceRequestWrapper>& wrapper, const AssetPtr& asset) {
    if (wrapper->notNeededAnymore) {
        Engine::Resources::UnloadAsset(asset);
    } else {
        wrapper->Completed.Invoke(asset);
        wrapper->LateCompleted.Invoke(wrapper->resourcePath, asset);
    }
    // The wrapper and its handler lists go with the finished request.
    wrapper->resourceRequest.reset();
}

void ResourcesLoader::OnResourceLoaded(std::string path, AssetPtr asset) {
    currentlyLoadingResources.erase(path);
    loadedResources[path] = std::move(asset);
    if (currentlyLoadingResources.empty() && actionWhenAllResourcesLoaded) {
        // Emptied before the call, so an action that registers another one through
        // CallActionThenAllResourcesLoaded does not have it wiped afterwards.
        const Action<> action = std::exchange(actionWhenAllResourcesLoaded, nullptr);
        action();
    }
}

void ResourcesLoader::CallActionThenAllResourcesLoaded(Action<> action) {
    // While loads run, actions add up and fire together; with none running, the action runs right
    // here.
    if (!currentlyLoadingResources.empty()) actionWhenAllResourcesLoaded += action;
    else if (action) action();
}

void ResourcesLoader::ClearLoadProcess(const std::string& path) {
    auto loading = currentlyLoadingResources.find(path);
    if (loading == currentlyLoadingResources.end()) return;
    loading->second->notNeededAnymore = true;
    currentlyLoadingResources.erase(loading);
}

void ResourcesLoader::ClearAllLoadProcesses() {
    for (auto& [path, wrapper] : currentlyLoadingResources) wrapper->notNeededAnymore = true;
    currentlyLoadingResources.clear();
}

void ResourcesLoader::UnloadAll() {
    ClearAllLoadProcesses();
    // The cache gives up its shared references first, since an asset still held here would count
    // as used.
    loadedResources.clear();
    Engine::Resources::UnloadUnusedAssets();
}

} // namespace Tarvo
