/*
 * Derives a component's callbacks from two conditions, its object being active and itself being
 * enabled. RefreshActivation compares them with what has already been called, so repeated calls
 * with nothing changed fire no callback twice.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    RefreshActivation();
}

void Behaviour::RefreshActivation() {
    const GameObject* holder = gameObject();
    const bool active = holder->activeInHierarchy() && holder->IsAlive();
    if (active && !awoken) {
        // Set before Awake runs, so that a SetEnabled call inside it, which comes back here, does
        // not run Awake again.
        awoken = true;
        World::RegisterBehaviour(this);
        Awake();
    }
    // isEnabled is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool live = active && isEnabled;
    if (live && !callbacksLive) {
        callbacksLive = true;
        if (!started) World::QueueStart(this);
        OnEnable();
    } else if (!live && callbacksLive) {
        callbacksLive = false;
        OnDisable();
    }
    // Deactivating the object ends its routines; disabling only the component does not.
    if (!active) RoutineScheduler::StopAllOf(this);
}

void Behaviour::NotifyDestroying() {
    // OnDisable answers only an earlier OnEnable, and OnDestroy only an earlier Awake.
    if (callbacksLive) {
        callbacksLive = false;
        OnDisable();
    }
    if (awoken) OnDestroy();
    RoutineScheduler::StopAllOf(this);
    World::UnregisterBehaviour(this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) return {};
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { RoutineScheduler::Stop(routine); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

} // namespace Engine
