#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "src/core/SingletonSlot.h"

namespace Tarvo {

// A component that exists once per scene. The first one created becomes Current; a later one destroys
// its own object. After its scene unloads, the next access searches the loaded scenes again.
// Derived classes that override Awake call this Awake first and stop when it destroyed the object.
template <class T>
class MonoObjectWithStaticReference : public Engine::Behaviour {
public:
    static T* Current() {
        FindOnSceneIfNull();
        return m_Current.Get();
    }

    static void FindOnSceneIfNull() {
        if (!m_Current) Remember(Engine::FindObjectOfType<T>());
    }

    bool IsOtherInstanceExists() const { return m_Current && m_Current.Get() != this; }

    void Awake() override {
        if (IsOtherInstanceExists()) {
            Engine::Destroy(gameObject());
            return;
        }
        Remember(GetComponent<T>());
    }

private:
    static void Remember(T* instance) { m_Current.Set(instance); }

    static inline SingletonSlot<Engine::Ref<T>> m_Current;
};

} // namespace Tarvo
