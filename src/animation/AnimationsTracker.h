#pragma once

#include "src/core/Action.h"
#include "src/core/Singletone.h"

#include <vector>

namespace Tarvo::Animations {

// Counts the tracked animations that are running, so the level flow can wait for all of them.
class AnimationsTracker : public Singletone<AnimationsTracker> {
public:
    bool IsAnyAnimationPlaying() const { return activeAnimationsCount > 0; }
    int ActiveAnimationsCount() const { return activeAnimationsCount; }

    // At once when nothing tracked runs; otherwise when the last tracked animation completes.
    void CallActionWhenAllAnimationsCompleted(Action<> action);
    void OnAnimationStarted() { ++activeAnimationsCount; }
    void OnAnimationCompleted();
    void Reset();

private:
    int activeAnimationsCount = 0;
    std::vector<Action<>> onAllAnimationsCompleted;
};

} // namespace Tarvo::Animations
