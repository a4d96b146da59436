#pragma once

#include "src/core/Action.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Tarvo::Velorun {

// A scene reaction to a car hit: runs the start callbacks, waits its duration, runs the finish callbacks.
// A new hit restarts it.
class CarHitEffectHandlerBase : public Engine::Behaviour {
public:
    float duration = 1.0f;
    Action<> onEffectStart;
    Action<> onEffectFinish;

    bool IsEffectRunning() const { return effectRoutine.IsRunning(); }

protected:
    void RestartEffect();

private:
    Engine::Routine PlayEffect();

    Engine::Coroutine effectRoutine;
};

} // namespace Tarvo::Velorun
