/*
 * Finds, removes and reorders a scene's root objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

void Scene::RemoveRoot(GameObject* object) { std::erase(roots, object); }

int Scene::RootIndexOf(const GameObject* object) const {
    // Gives the list's size when the object is not a root.
    return static_cast<int>(std::find(roots.begin(), roots.end(), object) - roots.begin());
}

void Scene::MoveRoot(GameObject* object, int index) {
    std::erase(roots, object);
    // Clamped after the removal, so the index counts the other roots: moving A to 2 in A, B, C
    // gives B, C, A.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
    roots.insert(roots.begin() + at, object);
}

} // namespace Engine
