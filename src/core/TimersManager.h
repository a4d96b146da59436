#pragma once

#include "src/core/Action.h"
#include "src/core/BaseTimer.h"
#include "src/core/IUpdatable.h"
#include "src/core/ObjectsPool.h"
#include "src/core/Singletone.h"

namespace Tarvo {

// The shared service of pooled timers; registered on the Common layer at start-up.
class TimersManager : public Singletone<TimersManager>, public IUpdatable {
public:
    TimersManager();

    // Starts a free pooled timer (or a new one) with the callback.
    static void AddTimer(float time, Action<> callBack);
    // As AddTimer; the returned action stops that very timer.
    static Action<> AddTimerAndReturnStopHandler(float time, Action<> callBack);
    static void StopAllTimers();
    // Stops every timer and unpauses, if the service exists.
    static void Reset();
    static void TogglePauseState(bool paused);

    bool CanBeRemovedFromUpdate() const override;
    // Timers started during the walk are reached in the same walk.
    void UpdateObject(float timeDelta) override;

private:
    static BaseTimer* StartPooledTimer(float time, Action<> callBack);

    ObjectsPool<BaseTimer> timersPool;
    bool paused = false;
};

} // namespace Tarvo
