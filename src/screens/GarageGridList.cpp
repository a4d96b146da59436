/*
 * Fills a grid with clones of one template and uses the item id as the key for everything done to
 * them later. Spawned items are held in SpawnedItems, which the selection, marking and lookup
 * methods walk from front to back. A tap comes in from the button, is turned into an id and goes
 * out through clickCallback. Rebuilding means DeleteAllItems first, then one SpawnItemWithId for
 * each item.
 */
#include "src/screens/GarageGridList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/screens/GarageItem.h"
#include "src/widgets/ScrollUtilities.h"

namespace Tarvo::Velorun::UI {

GarageItem* GarageGridList::SpawnItemWithId(int id) {
    if (!itemTemplate || !spawnPivot) {
        Engine::Debug::LogError("GarageGridList '" + gameObject()->name() + "' has no item template or spawn pivot");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(itemTemplate->gameObject(), spawnPivot.Get());
    auto* item = made ? made->GetComponent<GarageItem>() : nullptr;
    if (!item) return nullptr;
    // Makes the item visible even when the template itself is kept inactive.
    made->SetActive(true);
    // A scripted player finds an item by its name.
    made->SetName("Item" + std::to_string(id));
    item->SetItemID(id);
    item->OnClicked.Subscribe(Action<SelectableButton*>(this, &GarageGridList::OnItemClick));
    SpawnedItems.push_back(item);
    return item;
}

void GarageGridList::DeleteAllItems() {
    for (const Engine::Ref<GarageItem>& item : SpawnedItems) {
        if (!item) continue;
        // An Action built from the same object and method as in SpawnItemWithId, so the two calls
        // name the same subscription.
        item->OnClicked.Unsubscribe(Action<SelectableButton*>(this, &GarageGridList::OnItemClick));
        // Out of the layout at once; the object itself goes at the end of the frame.
        item->gameObject()->SetActive(false);
        item->transform()->SetParent(nullptr, false);
        Engine::Destroy(item->gameObject());
    }
    SpawnedItems.clear();
}

void GarageGridList::OnItemClick(SelectableButton* button) {
    const auto* item = dynamic_cast<GarageItem*>(button);
    if (item && clickCallback) clickCallback(item->ItemID());
}

void GarageGridList::SelectItem(int id) {
    for (const Engine::Ref<GarageItem>& item : SpawnedItems)
        if (item) item->SetIsSelected(item->ItemID() == id);
}

// Goes through SetSelected where SelectItem goes through SetIsSelected.
void GarageGridList::SelectItemFake(int id) {
    for (const Engine::Ref<GarageItem>& item : SpawnedItems)
        if (item) item->SetSelected(item->ItemID() == id);
}

GarageItem* GarageGridList::FindItem(int id) const {
    for (const Engine::Ref<GarageItem>& item : SpawnedItems)
        if (item && item->ItemID() == id) return item.Get();
    return nullptr;
}

void GarageGridList::RemoveNewFromItem(int id) {
    if (GarageItem* item = FindItem(id); item && item->IsNew()) item->SetIsNew(false);
}

void GarageGridList::UnlockItem(int id) {
    if (GarageItem* item = FindItem(id); item && item->IsLocked()) item->SetIsLocked(false);
}

// The fade needs content strictly taller than the viewport: 900 over 600 shows it, 600 over 600
// hides it. Without a scroll, content or viewport it is hidden.
void GarageGridList::RefreshFade() {
    if (!fade) return;
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    Engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    const bool longer = content && viewport && content->rect().height > viewport->rect().height;
    fade->gameObject()->SetActive(longer);
}

void GarageGridList::ScrollToItem(int id, float duration, Action<> onFinish) {
    // One scroll at a time: an earlier one is stopped even when the new id turns out to have no
    // item.
    StopCoroutine(scrollRoutine);
    GarageItem* item = FindItem(id);
    if (!item || !scroll) {
        // Nothing to scroll to: what was to follow the scroll still happens.
        if (onFinish) onFinish();
        return;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform());
    scrollRoutine = StartCoroutine(ScrollUtilities::ScrollToElementByY(scroll.Get(), rect, duration, std::move(onFinish)));
}

} // namespace Tarvo::Velorun::UI
