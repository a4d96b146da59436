/*
 * Builds and caches the canvas for car billboards and the templates they are copied from. The
 * canvas is made when first asked for; a template request looks up its path and builds the object
 * under an inactive holder if no live entry exists. Failed builds are not cached, so a later call
 * tries again.
 */
#include "src/screens/CarHUDCanvas.h"

#include "src/screens/CarHUDBase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

CarHUDCanvas* CarHUDCanvas::Instance() {
    if (s_Instance) return s_Instance.Get();
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(PrefabPath);
    Engine::GameObject* made = prefab ? Engine::Instantiate(prefab) : nullptr;
    CarHUDCanvas* canvas = made ? made->GetComponent<CarHUDCanvas>() : nullptr;
    if (!canvas) {
        Engine::Debug::LogError(std::string(PrefabPath) + ": no car HUD canvas; cars get no billboards");
        // Destroyed at once, not at the end of the frame, so a failed build leaves nothing behind.
        if (made) Engine::World::DestroyImmediate(made);
        return nullptr;
    }
    Engine::SceneManager::DontDestroyOnLoad(made);
    s_Instance.Set(canvas);
    return canvas;
}

// Null if the canvas object's transform is not a RectTransform.
Engine::RectTransform* CarHUDCanvas::BillboardsLayer() const { return dynamic_cast<Engine::RectTransform*>(transform()); }

Engine::RectTransform* CarHUDCanvas::TemplatesHolder() {
    if (!templatesHolder) {
        auto* holder = Engine::GameObject::Create("Templates")->AddComponent<Engine::RectTransform>();
        holder->SetParent(BillboardsLayer(), false);
        // Templates are only copied, never shown or updated.
        holder->gameObject()->SetActive(false);
        templatesHolder = holder;
    }
    return templatesHolder.Get();
}

CarHUDBase* CarHUDCanvas::Template(const std::string& prefabPath) {
    const auto known = std::find_if(templates.begin(), templates.end(), [&](const auto& entry) { return entry.first == prefabPath; });
    // An entry can outlast its object. Its reference is then null, and the rebuilt template goes
    // back into the same entry below, which keeps one entry per path.
    if (known != templates.end() && known->second) return known->second.Get();
    const auto prefab = Engine::Resources::Load<Engine::Prefab>(prefabPath);
    Engine::GameObject* made = prefab ? Engine::Instantiate(prefab, TemplatesHolder()) : nullptr;
    CarHUDBase* billboard = made ? made->GetComponent<CarHUDBase>() : nullptr;
    if (!billboard) {
        Engine::Debug::LogError(prefabPath + ": not a car billboard template");
        if (made) Engine::World::DestroyImmediate(made);
        return nullptr;
    }
    if (known != templates.end()) known->second = billboard;
    else templates.emplace_back(prefabPath, billboard);
    return billboard;
}

} // namespace Tarvo::Velorun::UI
