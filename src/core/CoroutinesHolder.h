#pragma once

#include "engine/core/Behaviour.h"
#include "src/core/Action.h"

#include <functional>

namespace Tarvo {

// Runs frame routines for code that has no component of its own.
class CoroutinesHolder : public Engine::Behaviour {
public:
    // Starts the routine on the shared holder, made on first use (a scene load removes it; the next call
    // makes a new one).
    static Engine::Coroutine StartCoroutineST(const std::function<Engine::Routine()>& routineFactory);
    template <class T>
    static Engine::Coroutine StartCoroutineST(const std::function<Engine::Routine(T)>& routineFactory, T t1) {
        return SharedHolder().StartCoroutine(routineFactory(std::move(t1)));
    }
    // Calls onComplete after delay seconds of real time, on a holder object of its own that is destroyed
    // once the call is made.
    static void CallActionAfterDelay(Action<> onComplete, float delay);

private:
    static CoroutinesHolder& SharedHolder();
};

} // namespace Tarvo
