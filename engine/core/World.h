#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

// Owns every game object and drives the behaviour callbacks of each frame phase.
class World {
public:
    static GameObject* Adopt(std::unique_ptr<GameObject> object);
    static const std::vector<std::unique_ptr<GameObject>>& Objects();

    // Destroy takes effect at the end of the frame; DestroyImmediate at once.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

    // Main loop phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void EndFrame();
    // Destroys everything, persistent objects included (shutdown and test teardown).
    static void DestroyAll();

    static size_t BehaviourCount();

private:
    friend class Behaviour;
    static void RegisterBehaviour(Behaviour* behaviour);
    static void UnregisterBehaviour(Behaviour* behaviour);
    static void QueueStart(Behaviour* behaviour);
    template <class Call>
    static void ForEachLive(Call call);
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : World::Objects()) {
        if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& object : World::Objects()) {
        if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
        auto more = object->GetComponents<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

inline void Destroy(Object* object) { World::Destroy(object); }
inline void DestroyImmediate(Object* object) { World::DestroyImmediate(object); }

} // namespace Engine
