#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Prefab;
class Scene;
class Transform;

// A scene object: a transform, a list of components, an active flag, a layer and a tag.
class GameObject : public Object {
public:
    // Made in the active scene (or the given one), at the root, active.
    static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
    ~GameObject() override;

    Transform* transform() const { return ownTransform; }
    Scene* scene() const { return ownerScene; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    int layer() const { return objectLayer; }
    void SetLayer(int layer);
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }

    // The prefab this object was built from, so Instantiate of it builds a fresh copy.
    const std::shared_ptr<Prefab>& prefab() const { return sourcePrefab; }
    void SetPrefab(std::shared_ptr<Prefab> prefab) { sourcePrefab = std::move(prefab); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Calls visit(T*) on what GetComponentsInChildren would return, in the same order, without building a list.
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Transform;
    friend class World;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    // Adding a Transform (a RectTransform) takes the place of the current one, keeping pose and hierarchy.
    void ReplaceTransform(std::unique_ptr<Component> component);
    // Re-evaluates activeInHierarchy for this object and its children and runs the callbacks it changes.
    void RefreshHierarchyActivation();
    void RunDestroyCallbacks();
    void MarkSubtreeObjectDead();
    void SetScene(Scene* scene);

    std::vector<std::unique_ptr<Component>> components;
    Transform* ownTransform = nullptr;
    Scene* ownerScene = nullptr;
    std::shared_ptr<Prefab> sourcePrefab;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool destroying = false;
};

} // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !isActiveInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < ownTransform->childCount(); ++i) {
        if (T* found = ownTransform->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachComponentInChildren<T>(includeInactive, [&found](T* component) { found.push_back(component); });
    return found;
}

template <class T, class Visit>
void GameObject::ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !isActiveInHierarchy) return;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) visit(t);
    for (int i = 0; i < ownTransform->childCount(); ++i)
        ownTransform->GetChild(i)->gameObject()->ForEachComponentInChildren<T>(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = ownTransform; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return owner->GetComponentInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

} // namespace Engine
