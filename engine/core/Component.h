#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. Components are owned by their game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;
    // Runs once when the component is added, before Awake: where a component adds the components it needs.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class World;
    // Engine-side reactions to the owner's life; behaviours turn them into their callbacks.
    virtual void RefreshActivation() {}
    virtual void NotifyDestroying() {}

    GameObject* owner = nullptr;
};

} // namespace Engine
