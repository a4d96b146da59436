#pragma once

#include "src/core/Action.h"
#include "src/core/Func.h"
#include "src/core/IPoolObject.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvo {

// Reuses objects instead of creating and destroying them. There is no give-back step: an object is
// free again as soon as its CanBeUsed says so. The pool only grows, and every object it made lives as
// long as the pool, even after Clear.
template <class T>
    requires std::derived_from<T, IPoolObject>
class ObjectsPool {
public:
    using Factory = Func<std::unique_ptr<T>>;

    ObjectsPool(int startNumber, Factory createInstanceMethodRef)
        : createInstanceMethod(std::move(createInstanceMethodRef)) {
        Init(startNumber);
    }

    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    void Init(int startNumber) {
        objectsList = std::vector<T*>();
        objectsList.reserve(static_cast<std::size_t>(startNumber > 0 ? startNumber : 0));
        i = 0;
        count = 0;
        for (int n = 0; n < startNumber; ++n) CreateNewObject();
    }

    T* CreateNewObject() {
        ++count;
        createdObjects.push_back(createInstanceMethod());
        T* object = createdObjects.back().get();
        object->Init();
        objectsList.push_back(object);
        return object;
    }

    // The first free object, or a new one. The object is not marked as taken: the caller makes it busy
    // (starts the timer, plays the sound) before asking again.
    T* GetObjectFromPool() {
        for (i = 0; i < count; ++i) {
            T* object = objectsList[static_cast<std::size_t>(i)];
            if (object->CanBeUsed()) return object;
        }
        return CreateNewObject();
    }

    // The scan index is shared with GetObjectFromPool, so the function must not use this pool.
    void ExecuteOnAll(const Action<T*>& function) {
        for (i = 0; i < count; ++i) function(objectsList[static_cast<std::size_t>(i)]);
    }

    // Forgets the objects without destroying them.
    void Clear() {
        objectsList.clear();
        i = 0;
        count = 0;
    }

    const std::vector<T*>& ObjectsList() const { return objectsList; }

private:
    std::vector<T*> objectsList;
    Factory createInstanceMethod;
    int i = 0;
    int count = 0;
    // Keeps every object ever made alive for the pool's lifetime.
    std::vector<std::unique_ptr<T>> createdObjects;
};

} // namespace Tarvo
