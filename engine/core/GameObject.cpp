/*
 * Builds game objects, manages their components and transform, and carries scene and active state
 * down the hierarchy. Create passes the new object to World, which takes ownership. Scene and
 * activation changes both recurse through the transform's children and stop at an object whose
 * value is already right.
 */
#include "engine/core/GameObject.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name, Scene* scene) {
    SetName(std::move(name));
    auto t = std::unique_ptr<Transform>(new Transform());
    t->owner = this;
    ownTransform = t.get();
    components.push_back(std::move(t));
    // SetScene reads ownTransform, so the transform must be in place by now. With no parent yet,
    // the object joins the scene's roots.
    SetScene(scene);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::GetActiveScene();
    return World::Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
}

void GameObject::SetScene(Scene* scene) {
    if (ownerScene == scene) return;
    // Only parentless objects are listed as roots; a child changes its scene pointer and touches
    // neither list.
    if (ownerScene && !ownTransform->parent()) ownerScene->RemoveRoot(this);
    ownerScene = scene;
    if (ownerScene && !ownTransform->parent()) ownerScene->AddRoot(this);
    for (Transform* child : ownTransform->children) child->gameObject()->SetScene(scene);
}

// The component is owned and stored before OnAttached runs, so components added from there come
// later in the list and are fully attached before this one's activation is refreshed.
void GameObject::Attach(std::unique_ptr<Component> component) {
    if (dynamic_cast<Transform*>(component.get())) {
        ReplaceTransform(std::move(component));
        return;
    }
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    raw->OnAttached();
    raw->RefreshActivation();
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> component) {
    auto* next = static_cast<Transform*>(component.get());
    Transform* old = ownTransform;
    next->owner = this;
    next->localPos = old->localPos;
    next->localRot = old->localRot;
    next->localScl = old->localScl;
    next->children = std::move(old->children);
    for (Transform* child : next->children) child->parentTransform = next;
    Transform* parent = old->parentTransform;
    // Taken while the old transform is still in place, to put the new one back at the same
    // position among its siblings.
    const int siblingIndex = old->GetSiblingIndex();
    old->DetachFromParent();
    old->MarkDestroyed();
    // The new transform takes the old one's slot. The assignment deletes the old one, so
    // everything needed from it has been read above.
    for (auto& c : components)
        if (c.get() == old) c = std::move(component);
    ownTransform = next;
    // Through the (virtual) SetParent, so the new transform hears of its parent with its local values.
    if (parent) {
        next->SetParent(parent, false);
        next->SetSiblingIndex(siblingIndex);
    }
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    // Under an inactive parent, SetActive(true) changes only the object's own flag: the effective
    // state stays false and no callbacks run.
    RefreshHierarchyActivation();
}

void GameObject::SetLayer(int layer) {
    // An index outside 0..31 is ignored and the current layer stays.
    if (layer >= 0 && layer < 32) objectLayer = layer;
}

void GameObject::RefreshHierarchyActivation() {
    const Transform* p = ownTransform->parent();
    const bool nowActive = isActiveSelf && (!p || p->gameObject()->activeInHierarchy());
    if (nowActive == isActiveInHierarchy) return;
    // Set before the callbacks and the recursion, because the children read it through
    // activeInHierarchy.
    isActiveInHierarchy = nowActive;
    // Callbacks may add components; walk by index.
    for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshActivation();
    for (size_t i = 0; i < ownTransform->children.size(); ++i)
        ownTransform->children[i]->gameObject()->RefreshHierarchyActivation();
}

void GameObject::RunDestroyCallbacks() {
    for (size_t i = 0; i < components.size(); ++i) components[i]->NotifyDestroying();
}

// Marks this object and its components only; it does not walk to the children.
void GameObject::MarkSubtreeObjectDead() {
    for (auto& c : components) c->MarkDestroyed();
    MarkDestroyed();
}

} // namespace Engine
