#pragma once

#include "src/core/Action.h"

namespace Tarvo {

// Work that reports its completion later, on the main thread.
class IDelayedOperation {
public:
    virtual ~IDelayedOperation() = default;
    virtual void Start(Action<> completionCallback) = 0;
};

} // namespace Tarvo
