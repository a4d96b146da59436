/*
 * Holds callbacks until the load's result arrives, then hands them the request.
 */
#include "engine/resources/ResourceRequest.h"

namespace Engine {

void ResourceRequest::OnCompleted(std::function<void(ResourceRequest&)> callback) {
    if (done) callback(*this);
    else callbacks.push_back(std::move(callback));
}

void ResourceRequest::Complete(std::shared_ptr<Asset> result) {
    loaded = std::move(result);
    done = true;
    // With the list moved out and `done` already set, a callback may call OnCompleted without
    // disturbing this loop.
    auto pending = std::move(callbacks);
    for (auto& c : pending) c(*this);
}

} // namespace Engine
