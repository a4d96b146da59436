#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "src/core/Action.h"
#include "src/core/IPoolObject.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace Tarvo {

// A pool of scene objects built from a template object (made from a prefab) under a parent. An object
// whose scene object has been destroyed (its scene unloaded) is never handed out again.
template <class T>
    requires std::derived_from<T, IPoolObject> && std::derived_from<T, Engine::Component>
class ObjectsPoolMono {
public:
    ObjectsPoolMono(const Engine::GameObject* templateObject, Engine::Transform* parent, int startNumber)
        : objectPrefab(templateObject), parentTransf(parent) {
        objectsList.reserve(static_cast<std::size_t>(startNumber > 0 ? startNumber : 0));
        for (int n = 0; n < startNumber; ++n) CreateNewObject();
    }

    // Null when the template cannot be built.
    T* CreateNewObject() {
        Engine::GameObject* made = Engine::Instantiate(objectPrefab.Get(), parentTransf.Get());
        T* object = made ? made->GetComponentInChildren<T>(true) : nullptr;
        if (!object) return nullptr;
        object->Init();
        objectsList.emplace_back(object);
        ++count;
        return object;
    }

    T* GetObjectFromPool() {
        for (i = 0; i < count; ++i) {
            T* object = objectsList[static_cast<std::size_t>(i)].Get();
            if (object && object->CanBeUsed()) return object;
        }
        return CreateNewObject();
    }

    // The scan index is shared with GetObjectFromPool, so the function must not use this pool.
    void ExecuteOnAll(const Action<T*>& function) {
        for (i = 0; i < count; ++i)
            if (T* object = objectsList[static_cast<std::size_t>(i)].Get()) function(object);
    }

    void Clear() {
        objectsList.clear();
        i = 0;
        count = 0;
    }

    int Count() const { return count; }

private:
    std::vector<Engine::Ref<T>> objectsList;
    Engine::Ref<const Engine::GameObject> objectPrefab;
    Engine::Ref<Engine::Transform> parentTransf;
    int i = 0;
    int count = 0;
};

} // namespace Tarvo
