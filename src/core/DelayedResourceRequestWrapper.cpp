/*
 * Polls a resource request from the Common update layer until it is done, then leaves the layer
 * and reports once. The callback given at construction receives the request; the one given to
 * Start runs after it.
 */
#include "src/core/DelayedResourceRequestWrapper.h"

#include "src/core/EUpdateLayer.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/UpdateLayersManager.h"

namespace Tarvo {

DelayedResourceRequestWrapper::DelayedResourceRequestWrapper(
    std::shared_ptr<Engine::ResourceRequest> request, Action<Engine::ResourceRequest&> completionCallback)
    : resourceRequestCompletionCallback(std::move(completionCallback)), resourceRequest(std::move(request)) {}

DelayedResourceRequestWrapper::~DelayedResourceRequestWrapper() {
    // A wrapper dropped while waiting must not stay in the layer.
    if (isRegistered && UpdateLayersManager::Instance()) IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::Common);
}

void DelayedResourceRequestWrapper::Start(Action<> completionCallback) {
    // Stored before registering, so it is in place for the first update.
    operationCompletionCallback = std::move(completionCallback);
    IRegisterableExtensions::AddToUpdate(this, EUpdateLayer::Common);
}

void DelayedResourceRequestWrapper::UpdateObject(float /*deltaTime*/) {
    if (!resourceRequest || !resourceRequest->isDone()) return;
    // Done while this object surely still exists, and before the callbacks, so a later pass cannot
    // report again.
    IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::Common);
    // Callbacks may drop this wrapper; work on copies.
    const Action<Engine::ResourceRequest&> requestDone = std::exchange(resourceRequestCompletionCallback, nullptr);
    const Action<> operationDone = std::exchange(operationCompletionCallback, nullptr);
    // Shares ownership, so the request outlives the wrapper if the first callback drops it.
    const auto request = resourceRequest;
    if (requestDone) requestDone(*request);
    if (operationDone) operationDone();
}

} // namespace Tarvo
