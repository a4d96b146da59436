#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "src/core/Action.h"
#include "src/screens/ShopItem.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// The offered items of a shop, copies of one template under spawnPivot; a purchase tap on any of them is
// reported with the item's id.
class ShopGridList : public Engine::Behaviour {
public:
    // Hidden; items are rebuilt from its prefab (Engine::Instantiate), so it must come from one.
    Engine::Ref<ShopItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> spawnPivot;

    const std::vector<Engine::Ref<ShopItem>>& SpawnedItems() const { return spawnedItems; }

    // Null (logged) when the template makes no item.
    ShopItem* SpawnItemWithId(int id);
    void DeleteAllItems();
    void SetNonInteractableAll();
    void SetOnClick(Action<int> callback) { clickCallback = std::move(callback); }
    void OnItemClick(ShopItem* item);

private:
    std::vector<Engine::Ref<ShopItem>> spawnedItems;
    Action<int> clickCallback;
};

} // namespace Tarvo::Velorun::UI
