/*
 * Runs a callback after a delay as a coroutine on a given component, and changes the layers of a
 * whole object tree through one recursive walk. The overload that fills a map works as a pair with
 * SetLayersForAllInChildAndParent: the first saves the layers by instance id, the second puts them
 * back.
 */
#include "src/core/ObjectExtensions.h"

#include "engine/core/Transform.h"

namespace Tarvo::Extensions {
namespace {

// The callback is taken by value so that the coroutine holds its own copy across the wait.
Engine::Routine InvokeAfter(float delay, Action<> callback, bool unscaledTime) {
    if (unscaledTime) co_await Engine::SecondsRealtime(delay);
    else co_await Engine::Seconds(delay);
    if (callback) callback();
}

template <class Visit>
void ForSelfAndDescendants(Engine::GameObject& object, const Visit& visit) {
    visit(object);
    Engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) ForSelfAndDescendants(*t->GetChild(i)->gameObject(), visit);
}

} // namespace

Engine::Coroutine CallDelayedWithCoroutine(Engine::Behaviour& component, float delay, Action<> callback, bool unscaledTime) {
    return component.StartCoroutine(InvokeAfter(delay, std::move(callback), unscaledTime));
}

void SetLayerForAllInChildAndParent(Engine::GameObject& object, int layer) {
    ForSelfAndDescendants(object, [layer](Engine::GameObject& o) { o.SetLayer(layer); });
}

void SetLayerForAllInChildAndParent(Engine::GameObject& object, int layer, std::map<int, int>& previousLayers) {
    ForSelfAndDescendants(object, [layer, &previousLayers](Engine::GameObject& o) {
        // Must be read before SetLayer overwrites it. A second call with the same map replaces the
        // saved layers with those the first call set.
        previousLayers[o.GetInstanceID()] = o.layer();
        o.SetLayer(layer);
    });
}

void SetLayersForAllInChildAndParent(Engine::GameObject& object, const std::map<int, int>& layers) {
    ForSelfAndDescendants(object, [&layers](Engine::GameObject& o) {
        // Objects missing from the map, such as children added after it was filled, keep their
        // current layer.
        if (auto found = layers.find(o.GetInstanceID()); found != layers.end()) o.SetLayer(found->second);
    });
}

} // namespace Tarvo::Extensions
