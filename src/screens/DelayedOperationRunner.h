#pragma once

#include "src/core/Action.h"
#include "src/core/IDelayedOperation.h"

#include <memory>

namespace Tarvo::Velorun::UI {

// Starts a window's delayed operation and passes its completion on, once, and only while that operation
// is still the window's latest: a completion reported twice, or late for an operation the window has
// since forgotten (shown again, hidden, destroyed), is dropped.
class DelayedOperationRunner {
public:
    // The operation is kept alive until its Start returns, so a completion reported from inside Start
    // may drop the caller's own reference to it.
    void Start(std::shared_ptr<IDelayedOperation> operation, Action<> onCompleted);
    // Completions of everything started so far are dropped.
    void Forget();

private:
    std::shared_ptr<unsigned> generation = std::make_shared<unsigned>(0);
};

} // namespace Tarvo::Velorun::UI
