/*
 * Holds a scene's identity, its loaded flag and the ordered list of its parentless objects.
 * Outside code can only read these; the friend classes keep the list in step with the hierarchy.
 */
#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene and its root objects, in sibling order.
class Scene {
public:
    Scene(std::string name, int handle) : sceneName(std::move(name)), sceneHandle(handle) {}

    const std::string& name() const { return sceneName; }
    int handle() const { return sceneHandle; }
    bool isLoaded() const { return loaded; }
    // Refers to the live list, so copy it before a loop that adds, removes or moves roots.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    // Appends without checking for duplicates; the caller must know the object is not listed yet.
    void AddRoot(GameObject* object) { roots.push_back(object); }
    void RemoveRoot(GameObject* object);
    int RootIndexOf(const GameObject* object) const;
    void MoveRoot(GameObject* object, int index);

    std::string sceneName;
    int sceneHandle;
    bool loaded = false;
    // Plain pointers: the scene does not own its objects.
    std::vector<GameObject*> roots;
};

} // namespace Engine
