/*
 * Runs callbacks after a delay on pooled timers, which UpdateObject advances unless the manager is
 * paused. The static methods work on the single instance and create it on first use, except Reset.
 */
#include "src/core/TimersManager.h"

#include <cstddef>
#include <utility>

namespace Tarvo {
namespace {

constexpr int kStartTimers = 2;

} // namespace

TimersManager::TimersManager() : timersPool(kStartTimers, [] { return std::make_unique<BaseTimer>(); }) {}

BaseTimer* TimersManager::StartPooledTimer(float time, Action<> callBack) {
    BaseTimer* timer = Instance().timersPool.GetObjectFromPool();
    // Started as soon as it is taken, because the pool does not mark a timer as busy when handing
    // it out.
    timer->Start(time, std::move(callBack));
    return timer;
}

void TimersManager::AddTimer(float time, Action<> callBack) { StartPooledTimer(time, std::move(callBack)); }

Action<> TimersManager::AddTimerAndReturnStopHandler(float time, Action<> callBack) {
    return Action<>(StartPooledTimer(time, std::move(callBack)), &BaseTimer::Stop);
}

void TimersManager::StopAllTimers() { Instance().timersPool.ExecuteOnAll([](BaseTimer* timer) { timer->Stop(); }); }

void TimersManager::Reset() {
    // Without this check, Instance() would create a manager only to reset it.
    if (!IsInstanceExists()) return;
    StopAllTimers();
    Instance().paused = false;
}

void TimersManager::TogglePauseState(bool paused) { Instance().paused = paused; }

bool TimersManager::CanBeRemovedFromUpdate() const { return false; }

void TimersManager::UpdateObject(float timeDelta) {
    if (paused) return;
    const std::vector<BaseTimer*>& timers = timersPool.ObjectsList();
    // Indexed, with the size read again on each turn, because a timer started during the loop can
    // grow the list and invalidate iterators. A timer appended this way is reached in the same
    // pass.
    for (std::size_t index = 0; index < timers.size(); ++index) {
        BaseTimer* timer = timers[index];
        if (timer->IsActive()) timer->Update(timeDelta);
    }
}

} // namespace Tarvo
