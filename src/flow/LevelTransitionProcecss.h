#pragma once

#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"

#include <memory>

namespace Tarvo {
class DelayedResourceRequestWrapper;
}

namespace Tarvo::Velorun {

// The work behind the transition window: clear the race, load the player's car and the next level's content
// side by side, set the level up once both are in, free memory, and report back a moment later.
class LevelTransitionProcecss : public IDelayedOperation, public std::enable_shared_from_this<LevelTransitionProcecss> {
public:
    static constexpr float DelayAfterResourcesUnload = 0.15f;

    // Must be held by a shared_ptr: the loads and the delay keep the process alive until it completes.
    void Start(Action<> completionCallback) override;

private:
    void StartLoad(std::shared_ptr<DelayedResourceRequestWrapper> load);
    void OnLevelResourceLoaded();
    void OnAllLevelResourcesLoaded();
    void OnCompleted();

    Action<> completionCallback;
    int startedLevelResourceLoadOperationsNumber = 0;
    std::shared_ptr<DelayedResourceRequestWrapper> carLoad;
    std::shared_ptr<DelayedResourceRequestWrapper> contentLoad;
};

} // namespace Tarvo::Velorun
