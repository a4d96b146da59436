/*
 * Keeps a count of running animations and releases the waiting actions when it falls to zero.
 */
#include "src/animation/AnimationsTracker.h"

#include "src/animation/GuardedCallbacks.h"

#include <utility>

namespace Tarvo::Animations {

void AnimationsTracker::CallActionWhenAllAnimationsCompleted(Action<> action) {
    if (!IsAnyAnimationPlaying()) {
        if (action) action();
        return;
    }
    onAllAnimationsCompleted.push_back(std::move(action));
}

void AnimationsTracker::OnAnimationCompleted() {
    // A completion without a matching start is ignored, which keeps the count from going negative.
    if (activeAnimationsCount <= 0) return;
    if (--activeAnimationsCount > 0) return;
    // Emptied first, so an action may register a new wait while these run.
    const std::vector<Action<>> waiting = std::exchange(onAllAnimationsCompleted, {});
    InvokeGuarded(waiting);
}

void AnimationsTracker::Reset() {
    // Waiting actions are discarded without being called.
    activeAnimationsCount = 0;
    onAllAnimationsCompleted.clear();
}

} // namespace Tarvo::Animations
