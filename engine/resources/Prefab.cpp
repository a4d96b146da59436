/*
 * Makes objects from prefabs. The other two overloads end in the first one, which runs the
 * builder, records the prefab on the result and then attaches it to the parent. Failures give
 * null, with a line in the log.
 */
#include "engine/resources/Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Debug::LogError("The prefab you want to instantiate is null");
        return nullptr;
    }
    GameObject* made = prefab->Build();
    if (!made) {
        Debug::LogError("Prefab '" + prefab->path() + "' built nothing");
        return nullptr;
    }
    made->SetPrefab(prefab);
    if (parent) made->transform()->SetParent(parent, false);
    return made;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* made = Instantiate(prefab, parent);
    // Set after parenting, so the given pose replaces the one the builder left.
    if (made) made->transform()->SetPositionAndRotation(position, rotation);
    return made;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!IsAlive(original)) {
        Debug::LogError("The object you want to instantiate is null");
        return nullptr;
    }
    if (!original->prefab()) {
        Debug::LogError("'" + original->name() + "' was not made from a prefab and cannot be instantiated");
        return nullptr;
    }
    // Runs the builder again, so changes made to the original since it was built are not carried
    // over.
    return Instantiate(original->prefab(), parent);
}

} // namespace Engine
