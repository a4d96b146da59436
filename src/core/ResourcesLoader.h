/*
 * Hands out assets by path so that repeated requests for one path share a single load.
 * LoadResourceAsync tries Reuse first and calls StartLoad only when the path is neither cached nor
 * loading. The wrapper of a running load is shared between the map here and the request's
 * completion handler, so a load cleared from the map can still find out at the end that it is
 * unwanted.
 */
#pragma once

#include "engine/resources/Resources.h"
#include "src/core/Action.h"
#include "src/core/GameEvent.h"
#include "src/core/Singletone.h"

#include <map>
#include <memory>
#include <string>

namespace Tarvo {

// A small cache of asynchronously loaded assets by path. Loads nobody needs any more when they finish
// are unloaded at once and report to nobody.
class ResourcesLoader : public Singletone<ResourcesLoader> {
public:
    using AssetPtr = std::shared_ptr<Engine::Asset>;

    // The path alone is the key, so T matters only to the request that starts the load.
    template <class T>
    void LoadResourceAsync(const std::string& path, Action<AssetPtr> onCompleteAction) {
        if (Reuse(path, onCompleteAction)) return;
        StartLoad(path, Engine::Resources::LoadAsync<T>(path), std::move(onCompleteAction));
    }
    void CallActionThenAllResourcesLoaded(Action<> action);
    void ClearLoadProcess(const std::string& path);
    void ClearAllLoadProcesses();
    void UnloadAll();
    int ActiveLoadProcessesCount() const { return static_cast<int>(currentlyLoadingResources.size()); }

    struct ResourceRequestWrapper {
        Events::GameEvent<AssetPtr> Completed;
        // Raised after Completed, so requesters are told before the loader updates its own maps.
        Events::GameEvent<std::string, AssetPtr> LateCompleted;
        std::shared_ptr<Engine::ResourceRequest> resourceRequest;
        // Set when the load is cleared; neither event is then raised for it.
        bool notNeededAnymore = false;
        std::string resourcePath;
    };

private:
    bool Reuse(const std::string& path, const Action<AssetPtr>& onCompleteAction);
    void StartLoad(const std::string& path, std::shared_ptr<Engine::ResourceRequest> request, Action<AssetPtr> onCompleteAction);
    static void OnWrapperCompleted(const std::shared_ptr<ResourceRequestWrapper>& wrapper, const AssetPtr& asset);
    void OnResourceLoaded(std::string path, AssetPtr asset);

    std::map<std::string, AssetPtr> loadedResources;
    std::map<std::string, std::shared_ptr<ResourceRequestWrapper>> currentlyLoadingResources;
    // Emptied each time it fires, so an action runs once per registration.
    Action<> actionWhenAllResourcesLoaded;
};

} // namespace Tarvo
