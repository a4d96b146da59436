/*
 * A recursive pre-order search by object name; an inactive match is passed over, yet its children
 * are still searched, and root must not be null.
 */
#include "app/SceneSearch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Velorun {

Engine::Transform* FindActiveByName(Engine::Transform* root, const std::string& name) {
    if (root->gameObject()->name() == name && root->gameObject()->activeInHierarchy()) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (Engine::Transform* found = FindActiveByName(root->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace Velorun
