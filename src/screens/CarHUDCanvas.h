#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/SingletonSlot.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

class CarHUDBase;

// The canvas the car billboards float on, drawn under the game's windows. It is made from the prefab
// "UI/CarHUDCanvas" on first use and kept across scenes, as the player's car is. It also keeps the
// billboard templates, built once per prefab and left inactive, that spawners copy.
class CarHUDCanvas : public Engine::Behaviour {
public:
    static constexpr const char* PrefabPath = "UI/CarHUDCanvas";
    // Below the game canvas (0), so every window covers the billboards.
    static constexpr int SortingOrder = -10;

    // Null (logged) when the prefab is missing or carries no CarHUDCanvas.
    static CarHUDCanvas* Instance();

    // Where spawned billboards go: the canvas's own rect.
    Engine::RectTransform* BillboardsLayer() const;
    // The template made from that prefab; null (logged) when it does not build a billboard.
    CarHUDBase* Template(const std::string& prefabPath);

private:
    Engine::RectTransform* TemplatesHolder();

    Engine::Ref<Engine::RectTransform> templatesHolder;
    std::vector<std::pair<std::string, Engine::Ref<CarHUDBase>>> templates;

    static inline SingletonSlot<Engine::Ref<CarHUDCanvas>> s_Instance;
};

} // namespace Tarvo::Velorun::UI
