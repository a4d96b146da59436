#pragma once

#include "engine/resources/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// An asynchronous load. It completes on a later frame, on the main thread; a missing resource
// completes with no asset.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path) : requestPath(std::move(path)) {}

    bool isDone() const { return done; }
    const std::shared_ptr<Asset>& asset() const { return loaded; }
    const std::string& path() const { return requestPath; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void(ResourceRequest&)> callback);

private:
    friend class Resources;
    void Complete(std::shared_ptr<Asset> result);

    std::string requestPath;
    bool done = false;
    std::shared_ptr<Asset> loaded;
    std::vector<std::function<void(ResourceRequest&)>> callbacks;
};

} // namespace Engine
