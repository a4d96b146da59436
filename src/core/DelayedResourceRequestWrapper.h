#pragma once

#include "engine/resources/ResourceRequest.h"
#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"
#include "src/core/IUpdatable.h"

#include <memory>

namespace Tarvo {

// Waits for an asynchronous load by polling it once per frame on the Common layer, so a waiting process
// hears of the finished load at the earliest in the frame after it finished.
class DelayedResourceRequestWrapper : public IDelayedOperation, public IRegisterableUpdatable {
public:
    DelayedResourceRequestWrapper(std::shared_ptr<Engine::ResourceRequest> request,
                                  Action<Engine::ResourceRequest&> resourceRequestCompletionCallback);
    ~DelayedResourceRequestWrapper() override;

    void Start(Action<> completionCallback) override;
    bool IsRegistered() const override { return isRegistered; }
    void SetIsRegistered(bool registered) override { isRegistered = registered; }
    bool CanBeRemovedFromUpdate() const override { return false; }
    void UpdateObject(float deltaTime) override;

private:
    Action<Engine::ResourceRequest&> resourceRequestCompletionCallback;
    Action<> operationCompletionCallback;
    std::shared_ptr<Engine::ResourceRequest> resourceRequest;
    bool isRegistered = false;
};

} // namespace Tarvo
