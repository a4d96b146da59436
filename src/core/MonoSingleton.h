#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "src/core/SingletonSlot.h"
#include "src/core/TypeName.h"

namespace Tarvo {

// A component service: found in the loaded scenes, or made on a new persistent object named after T.
// A duplicate destroys its own object when created.
template <class T>
class MonoSingleton : public Engine::Behaviour {
public:
    static T* Instance() { return CreateInstanceIfNone(true); }

    static T* CreateInstanceIfNone(bool searchForInstanceOnSceneBeforeCreating) {
        if (!s_Instance) {
            T* found = searchForInstanceOnSceneBeforeCreating ? Engine::FindObjectOfType<T>() : nullptr;
            if (found) Remember(found);
            else CreateNewInstance();
        }
        return s_Instance.Get();
    }

    static void CreateNewInstance() {
        Engine::GameObject* holder = Engine::GameObject::Create(TypeName<T>());
        Engine::SceneManager::DontDestroyOnLoad(holder);
        Remember(holder->AddComponent<T>());
    }

    bool IsOtherInstanceExists() const { return s_Instance && s_Instance.Get() != this; }

    void Awake() override {
        if (IsOtherInstanceExists()) Engine::Destroy(gameObject());
    }

private:
    static void Remember(T* instance) { s_Instance.Set(instance); }

    // Empty again once its object is destroyed; the next access searches or makes a new one.
    static inline SingletonSlot<Engine::Ref<T>> s_Instance;
};

} // namespace Tarvo
