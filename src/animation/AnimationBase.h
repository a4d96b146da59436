#pragma once

#include "src/core/Action.h"

#include <vector>

namespace Tarvo::Animations {

// Something that runs for a while and tells its listeners once when it has finished.
class AnimationBase {
public:
    virtual ~AnimationBase() = default;
    virtual void Stop() = 0;

    void AddCompletedListener(Action<> listener) { Completed.push_back(std::move(listener)); }
    void ClearCompletedEvent() { Completed.clear(); }

protected:
    // Listeners run once and are then forgotten; one that fails does not stop the others.
    virtual void OnCompleted();

    std::vector<Action<>> Completed;
};

} // namespace Tarvo::Animations
