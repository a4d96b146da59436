#pragma once

#include "src/core/Action.h"
#include "src/core/Func.h"
#include "src/core/IUpdatable.h"

namespace Tarvo {

// Waits on an updater until a condition holds, then runs the completion once and leaves the updater.
class WaitProcess : public IUpdatable {
public:
    WaitProcess() = default;
    WaitProcess(const WaitProcess&) = delete;
    WaitProcess& operator=(const WaitProcess&) = delete;
    // Leaves the updater so it never holds a destroyed process.
    ~WaitProcess() override;

    void Start(Func<bool> waitCondition, Action<> completeAction, IUpdater& targetUpdater);
    void Stop();

    bool CanBeRemovedFromUpdate() const override;
    void UpdateObject(float deltaTime) override;

private:
    Func<bool> condition;
    Action<> onCompleteAction;
    IUpdater* updater = nullptr;
};

} // namespace Tarvo
