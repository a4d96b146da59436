/*
 * Copies a template into shop items, keeps them in the order they were spawned and turns a
 * purchase tap into a call with the item's id. The tap goes from the item's PurchaseClicked
 * through OnItemClick to the stored callback, which is looked up at the tap and so may be set
 * before or after spawning.
 */
#include "src/screens/ShopGridList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::UI {

ShopItem* ShopGridList::SpawnItemWithId(int id) {
    if (!itemTemplate) {
        Engine::Debug::LogError("ShopGridList '" + gameObject()->name() + "' has no item template to copy");
        return nullptr;
    }
    // Without a pivot the copies go directly under the list itself.
    Engine::Transform* parent = spawnPivot ? static_cast<Engine::Transform*>(spawnPivot.Get()) : transform();
    Engine::GameObject* made = Engine::Instantiate(itemTemplate->gameObject(), parent);
    ShopItem* item = made ? made->GetComponent<ShopItem>() : nullptr;
    if (!item) {
        Engine::Debug::LogError("ShopGridList '" + gameObject()->name() + "': its item template makes no ShopItem");
        // A copy without a ShopItem is removed, or it would stay under the parent where
        // DeleteAllItems cannot find it.
        if (made) Engine::Destroy(made);
        return nullptr;
    }
    made->SetActive(true);
    item->SetItemID(id);
    item->PurchaseClicked = Action<ShopItem*>(this, &ShopGridList::OnItemClick);
    spawnedItems.emplace_back(item);
    return item;
}

void ShopGridList::DeleteAllItems() {
    for (const auto& item : spawnedItems) {
        if (!item) continue;
        // Out of the layout and of touches at once; the object itself goes at the end of the frame.
        item->gameObject()->SetActive(false);
        Engine::Destroy(item->gameObject());
    }
    // The list is empty at once, so new items can be spawned in the same frame.
    spawnedItems.clear();
}

void ShopGridList::SetNonInteractableAll() {
    for (const auto& item : spawnedItems)
        if (item && item->IsInteractable()) item->SetIsInteractable(false);
}

void ShopGridList::OnItemClick(ShopItem* item) {
    if (item && clickCallback) clickCallback(item->ItemID());
}

} // namespace Tarvo::Velorun::UI
