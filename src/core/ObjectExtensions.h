#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "src/core/Action.h"

#include <map>

namespace Tarvo::Extensions {

// Calls the action only when it is set.
template <class... Args>
void InvokeSafely(const Action<Args...>& action, Args... args) {
    if (action) action(args...);
}

// Waits delay seconds (real time when unscaledTime, else game time) on the component, then calls back.
Engine::Coroutine CallDelayedWithCoroutine(Engine::Behaviour& component, float delay, Action<> callback, bool unscaledTime);

// Puts the object and all its descendants on one layer.
void SetLayerForAllInChildAndParent(Engine::GameObject& object, int layer);
// The same, remembering each object's previous layer by instance id so it can be restored.
void SetLayerForAllInChildAndParent(Engine::GameObject& object, int layer, std::map<int, int>& previousLayers);
void SetLayersForAllInChildAndParent(Engine::GameObject& object, const std::map<int, int>& layers);

// Fills the field from the owner's object only when it is not set yet.
template <class T>
void GetComponentIfNull(const Engine::Component& owner, T*& field) {
    if (!Engine::IsAlive(field)) field = owner.GetComponent<T>();
}

} // namespace Tarvo::Extensions
