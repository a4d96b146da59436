/*
 * Polls a condition on each update; the first true result runs the completion and ends the wait.
 */
#include "src/core/WaitProcess.h"

#include <utility>

namespace Tarvo {

WaitProcess::~WaitProcess() { Stop(); }

void WaitProcess::Start(Func<bool> waitCondition, Action<> completeAction, IUpdater& targetUpdater) {
    condition = std::move(waitCondition);
    onCompleteAction = std::move(completeAction);
    updater = &targetUpdater;
    updater->AddToUpdate(this);
}

void WaitProcess::Stop() {
    // The updater is set by Start and not cleared afterwards, so null means the process was never
    // started and has nothing to leave.
    if (updater == nullptr) return;
    condition = nullptr;
    onCompleteAction.Clear();
    updater->RemoveFromUpdate(this);
}

bool WaitProcess::CanBeRemovedFromUpdate() const { return false; }

void WaitProcess::UpdateObject(float) {
    if (!condition()) return;
    onCompleteAction();
    updater->RemoveFromUpdate(this);
    condition = nullptr;
    onCompleteAction.Clear();
}

} // namespace Tarvo
