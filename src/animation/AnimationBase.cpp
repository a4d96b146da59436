/*
 * Empties the listener list before calling it, so a listener added during the calls waits for the
 * next completion.
 */
#include "src/animation/AnimationBase.h"

#include "src/animation/GuardedCallbacks.h"

#include <utility>

namespace Tarvo::Animations {

void AnimationBase::OnCompleted() {
    const std::vector<Action<>> listeners = std::exchange(Completed, {});
    InvokeGuarded(listeners);
}

} // namespace Tarvo::Animations
